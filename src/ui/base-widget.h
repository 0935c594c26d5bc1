#pragma once

#include "gfx/geometry.h"
#include "tolvek/object.h"
#include "tolvek/signal.h"
#include "ui/command.h"
#include "ui/event.h"
#include "ui/layout-info.h"

class GfxCanvas;
class ObjectHolder;
class UISkin;

// A widget's state. The bits from 0x100 up belong to the widget classes.
constexpr uint32_t st_Visible = 0x01;    ///< Part of the root's tree.
constexpr uint32_t st_Focused = 0x02;    ///< On the chain from the root to the widget with the keyboard focus.
constexpr uint32_t st_Selected = 0x04;   ///< On the chain from the root to the widget that is offered events first.
constexpr uint32_t st_Disabled = 0x08;   ///< Takes no input, and is never focused automatically.
constexpr uint32_t st_WantIdle = 0x10;   ///< It or a descendant wants idle events, so the loop polls.
constexpr uint32_t st_Modal = 0x20;      ///< A window that keeps keys and the mouse from those below it.
constexpr uint32_t st_Dirty = 0x40;      ///< To be redrawn.
constexpr uint32_t st_ChildDirty = 0x80; ///< A descendant is to be redrawn.

enum UIFocusState {
    fs_None = 0,
    fs_Focused = 1,
    fs_Inactive = 2, ///< It would have the focus if its window were the active one.
};

/// A node of the tree of everything on the screen. Ordinary widgets derive from the classes of ui/widget.h.
///
/// Widgets do not own each other, and may be destroyed in any order. Extents are in screen coordinates.
class UIBaseWidget : public Object {
public:
    explicit UIBaseWidget(int id) : id(id) {}
    UIBaseWidget(const UIBaseWidget&) = delete;
    UIBaseWidget& operator=(const UIBaseWidget&) = delete;
    ~UIBaseWidget() override;

    // The tree: `for (UIBaseWidget* child = getFirstChild(); child; child = child->getNext())`.

    /// Appends a child.
    void add(UIBaseWidget& the_widget) { addChild(the_widget, last_child); }

    /// Inserts a child behind another, or first if that is null. Without a skin it borrows this widget's for its whole
    /// subtree until it leaves, when each widget of it has again the skin that it had. The first child that is not
    /// disabled becomes the focused child.
    void addChild(UIBaseWidget& the_widget, UIBaseWidget* add_after);

    /// If it was the focused child, the first enabled child takes the focus.
    void removeChild(UIBaseWidget& the_widget);

    UIBaseWidget* getParent() const { return parent; }
    UIBaseWidget* getNext() const { return next; }
    UIBaseWidget* getPrev() const { return prev; }
    UIBaseWidget* getFirstChild() const { return first_child; }
    UIBaseWidget* getLastChild() const { return last_child; }
    UIBaseWidget* getFocusedChild() const { return focused_child; }
    UIBaseWidget* getSelectedChild() const { return selected_child; }

    int getId() const { return id; }

    /// This widget or the first descendant with that id, depth first; null if there is none.
    UIBaseWidget* findById(int wanted);

    // State and skin.

    uint32_t getState() const { return state; }

    /// Whether any of the bits is set.
    bool hasState(uint32_t bits) const { return (state & bits) != 0; }

    void setState(uint32_t bits, bool set);

    /// For the widget that findById() finds, if any.
    void setChildState(int child_id, uint32_t bits, bool set);

    /// Null while the widget has none of its own and is not inside a window or the root. A borrowed skin is given back
    /// when the widget leaves the container that lent it, or that container goes, since its owner may go first.
    UISkin* getSkin() const { return skin; }

    /// A skin of its own, which must outlive it; with `recursive`, for every descendant too.
    void setSkin(UISkin& new_skin, bool recursive = false);

    // Position and size.

    const GfxRect& getExtent() const { return extent; }

    /// Unless `silent`, the parent repairs the screen.
    void setExtent(const GfxRect& rect, bool silent = false);
    void setSize(int width, int height) { setExtent(GfxRect(extent.getPosition(), width, height)); }
    void setPosition(int x, int y) { setExtent(GfxRect(x, y, extent.getSize())); }

    /// Takes the preferred size, where it stands. The parent is not told.
    void pack();

    /// The answer of getLayoutInfo().
    UILayoutInfo measure() const;

    /// Whether it is a mouse event with the pointer in this widget.
    bool isUnderPointer(const UIEvent& event) const
    {
        return event.type == ev_Mouse && containsPoint(event.x, event.getY());
    }

    // Focus and selection. A request moves the whole chain from the root.

    void requestFocus();
    void requestChildFocus(UIBaseWidget& child);

    /// Changes this level only.
    void setFocusedChild(UIBaseWidget& child);

    /// The end of the focus chain; null if this widget is not on it.
    UIBaseWidget* getFocusedWidget();

    UIFocusState getFocusState() const;

    void requestSelect();
    void setSelectedChild(UIBaseWidget& the_widget);
    void deselect();

    // Drawing. Requests of a widget that is not visible are dropped.

    /// Has the widget drawn before the loop next waits. Fits any signal: `signal.add(this, &View::requestRedraw)`.
    void requestRedraw();

    /// Draws it now.
    void requestImmediateRedraw();

    /// Draws what is dirty in this subtree. Dirty descendants draw on the canvas that their parent supplies.
    void drawDirty(GfxCanvas& canvas);

    // What the widget classes fill in.

    /// Draws the widget's own picture and updates it on the canvas.
    virtual void drawContent(GfxCanvas& canvas) = 0;

    /// Draws the widget with everything in it.
    virtual void draw(GfxCanvas& canvas) = 0;

    /// Draws what lies behind a child.
    virtual void drawBackground(UIBaseWidget& child, GfxCanvas& canvas) = 0;

    /// Where a child may draw at once. A canvas that is made for the purpose lives in `holder`.
    virtual GfxCanvas& getChildCanvas(UIBaseWidget& child, ObjectHolder& holder) = 0;

    /// True if the event is taken. Every widget is offered every event and decides for itself. The first pass is for
    /// whoever has the focus or the pointer; if nobody takes the event, a second follows for shortcuts and key tables.
    virtual bool handleEvent(const UIEvent& event, bool second_pass) = 0;

    /// True if the command is taken. By default it climbs to the parent.
    virtual bool handleCommand(const UICommand& cmd, UIBaseWidget& sender);

    virtual bool containsPoint(int x, int y) const { return extent.contains(x, y); }

    /// `changed` has been set or cleared. An override must call this one, which passes the change along the tree.
    virtual void onStateChange(uint32_t changed, bool set);

    /// The child is in the list during the call. One that is being removed may be half destroyed.
    virtual void onChildListChange(UIBaseWidget& child, bool added) = 0;

    /// `info` comes in as all zero.
    virtual void getLayoutInfo(UILayoutInfo& info) const = 0;

    virtual void onExtentChange(const GfxRect& old_extent, bool silent) = 0;
    virtual void onChildExtentChange(UIBaseWidget& child, const GfxRect& old_extent) = 0;

    /// Climb to the root, to run its modal loop and to end the innermost one. Outside its tree: -1, and nothing.
    virtual int run();
    virtual void stop(int result);

    /// True for a container that hides all its other children. The debugging keys skip those.
    virtual bool showsFocusedChildOnly() const { return false; }

    /// The subtree, one widget a line.
    simple_string toString() const override;

    /// Raised with this widget's id when setFocusedChild() changes the focused child.
    Signal1<int> sig_focus_change;

protected:
    GfxRect extent;
    UISkin* skin = nullptr;
    uint32_t state = 0; ///< Writing it directly bypasses onStateChange().

private:
    void link(UIBaseWidget& child, UIBaseWidget* add_after);
    void unlink(UIBaseWidget& child);
    void borrowSkin(UISkin& lent);
    void giveBackSkin(UISkin* inherited);
    void focusFirstEnabledChild();
    void updateWantIdle(bool set);
    void setStateOfChildren(uint32_t bits, bool set);

    const int id;
    UIBaseWidget* parent = nullptr;
    UIBaseWidget* next = nullptr;
    UIBaseWidget* prev = nullptr;
    UIBaseWidget* first_child = nullptr;
    UIBaseWidget* last_child = nullptr;
    UIBaseWidget* focused_child = nullptr;
    UIBaseWidget* selected_child = nullptr;
    UISkin* own_skin = nullptr; ///< Given by setSkin(); `skin` may be a container's, lent to it.
};

/// A number for the next button that is clicked to fire with. Taking it resets it to 0, and so does a key or a mouse
/// release that nobody handles.
void setPostArgument(int value);
int takePostArgument();
