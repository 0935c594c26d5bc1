#include "ui/base-widget.h"

#include "tolvek/assert.h"
#include "tolvek/object-holder.h"
#include "ui/draw-pass.h"

#include <sstream>
#include <utility>

namespace {

constexpr uint32_t DIRTY_BITS = st_Dirty | st_ChildDirty;

int post_argument = 0;

void describe(std::ostream& out, const UIBaseWidget& widget, const std::string& indent)
{
    out << widget.Object::toString().c_str() << "{ extent = " << widget.getExtent() << ", id = " << widget.getId();
    const std::string inner_indent = indent + "  ";
    for (const UIBaseWidget* child = widget.getFirstChild(); child; child = child->getNext()) {
        out << '\n' << inner_indent;
        describe(out, *child, inner_indent);
    }
    out << (widget.getFirstChild() ? '\n' + indent : " ") << '}';
}

} // namespace

UIBaseWidget::~UIBaseWidget()
{
    setState(st_Visible, false);
    focused_child = nullptr;
    selected_child = nullptr;
    while (UIBaseWidget* child = first_child) {
        unlink(*child);
        child->giveBackSkin(nullptr);
        child->setState(st_Focused | st_Selected | st_WantIdle | DIRTY_BITS, false);
    }
    if (parent) {
        parent->removeChild(*this);
    }
}

void UIBaseWidget::addChild(UIBaseWidget& the_widget, UIBaseWidget* add_after)
{
    ASSERT(the_widget.getParent() == 0); // NOLINT(modernize-use-nullptr): the failure reports these words
    link(the_widget, add_after);

    if (skin && !the_widget.skin) {
        the_widget.borrowSkin(*skin);
    }
    if (!focused_child && !the_widget.hasState(st_Disabled)) {
        focused_child = &the_widget;
    }
    the_widget.setState(st_Focused, focused_child == &the_widget && hasState(st_Focused));
    if (the_widget.hasState(st_WantIdle)) {
        updateWantIdle(true);
    }

    onChildListChange(the_widget, true);
    if (hasState(st_Visible)) {
        the_widget.setState(st_Visible, true);
        the_widget.requestRedraw();
    }
}

void UIBaseWidget::removeChild(UIBaseWidget& the_widget)
{
    ASSERT(the_widget.getParent() == this);
    onChildListChange(the_widget, false);
    unlink(the_widget);
    the_widget.giveBackSkin(nullptr);

    // If it stayed dirty, its next request would change nothing and never reach its next parent.
    the_widget.setState(st_Visible | DIRTY_BITS, false);

    if (selected_child == &the_widget) {
        selected_child = nullptr;
    }
    if (focused_child == &the_widget) {
        focused_child = nullptr;
        focusFirstEnabledChild();
    }
    if (the_widget.hasState(st_WantIdle)) {
        updateWantIdle(false);
    }
    the_widget.setState(st_Focused | st_Selected, false);
}

void UIBaseWidget::link(UIBaseWidget& child, UIBaseWidget* add_after)
{
    if (!first_child) {
        ASSERT(add_after == 0);  // NOLINT(modernize-use-nullptr): the failure reports these words
        ASSERT(last_child == 0); // NOLINT(modernize-use-nullptr): the failure reports these words
    } else if (!add_after) {
        ASSERT(last_child != 0); // NOLINT(modernize-use-nullptr): the failure reports these words
    } else {
        ASSERT(add_after->parent == this);
    }

    child.parent = this;
    child.prev = add_after;
    child.next = add_after ? add_after->next : first_child;
    (child.prev ? child.prev->next : first_child) = &child;
    (child.next ? child.next->prev : last_child) = &child;
}

void UIBaseWidget::unlink(UIBaseWidget& child)
{
    (child.prev ? child.prev->next : first_child) = child.next;
    (child.next ? child.next->prev : last_child) = child.prev;
    child.parent = nullptr;
    child.prev = nullptr;
    child.next = nullptr;
}

UIBaseWidget* UIBaseWidget::findById(int wanted)
{
    UIBaseWidget* found = id == wanted ? this : nullptr;
    for (UIBaseWidget* child = first_child; child && !found; child = child->next) {
        found = child->findById(wanted);
    }
    return found;
}

void UIBaseWidget::setState(uint32_t bits, bool set)
{
    const uint32_t changed = bits & (set ? ~state : state);
    if (changed != 0) {
        state ^= changed;
        onStateChange(changed, set);
    }
}

void UIBaseWidget::setChildState(int child_id, uint32_t bits, bool set)
{
    if (UIBaseWidget* child = findById(child_id)) {
        child->setState(bits, set);
    }
}

void UIBaseWidget::onStateChange(uint32_t changed, bool set)
{
    if ((changed & st_WantIdle) && parent) {
        parent->updateWantIdle(set);
    }
    if ((changed & DIRTY_BITS) && set && parent) {
        parent->setState(st_ChildDirty, true);
    }
    if ((changed & st_Selected) && !set && selected_child) {
        selected_child->setState(st_Selected, false);
        selected_child = nullptr;
    }
    if ((changed & st_Focused) && focused_child) {
        focused_child->setState(st_Focused, set);
    }
    if (changed & st_Visible) {
        setStateOfChildren(st_Visible, set);
    }
    if ((changed & DIRTY_BITS) && !set) {
        setStateOfChildren(DIRTY_BITS, false);
    }
}

void UIBaseWidget::updateWantIdle(bool set)
{
    for (const UIBaseWidget* child = first_child; child && !set; child = child->next) {
        set = child->hasState(st_WantIdle);
    }
    setState(st_WantIdle, set);
}

void UIBaseWidget::setStateOfChildren(uint32_t bits, bool set)
{
    for (UIBaseWidget* child = first_child; child; child = child->next) {
        child->setState(bits, set);
    }
}

void UIBaseWidget::setSkin(UISkin& new_skin, bool recursive)
{
    skin = own_skin = &new_skin;
    for (UIBaseWidget* child = first_child; child && recursive; child = child->next) {
        child->setSkin(new_skin, true);
    }
}

void UIBaseWidget::borrowSkin(UISkin& lent)
{
    skin = &lent;
    for (UIBaseWidget* child = first_child; child; child = child->next) {
        child->borrowSkin(lent);
    }
}

void UIBaseWidget::giveBackSkin(UISkin* inherited)
{
    // What it had before the loan: its own, or what it took from the part of the tree that stays with it.
    skin = own_skin ? own_skin : inherited;
    for (UIBaseWidget* child = first_child; child; child = child->next) {
        child->giveBackSkin(skin);
    }
}

void UIBaseWidget::setExtent(const GfxRect& rect, bool silent)
{
    const GfxRect old_extent = std::exchange(extent, GfxRect(rect));
    onExtentChange(old_extent, silent);
    if (!silent && parent) {
        parent->onChildExtentChange(*this, old_extent);
    }
}

void UIBaseWidget::pack()
{
    const UILayoutInfo info = measure();
    setExtent(GfxRect(extent.getPosition(), info.pref_width, info.pref_height), true);
    requestRedraw();
}

UILayoutInfo UIBaseWidget::measure() const
{
    UILayoutInfo info;
    getLayoutInfo(info);
    return info;
}

void UIBaseWidget::requestFocus()
{
    if (parent) {
        parent->requestChildFocus(*this);
    } else {
        setState(st_Focused, true);
    }
    ASSERT(hasState(st_Focused));
}

void UIBaseWidget::requestChildFocus(UIBaseWidget& child)
{
    requestFocus();
    setFocusedChild(child);
}

void UIBaseWidget::setFocusedChild(UIBaseWidget& child)
{
    const bool is_new = focused_child != &child;
    if (is_new && focused_child) {
        focused_child->setState(st_Focused, false);
    }
    focused_child = &child;
    child.setState(st_Focused, true);
    if (is_new) {
        sig_focus_change.raise(id);
    }
}

void UIBaseWidget::focusFirstEnabledChild()
{
    for (UIBaseWidget* child = first_child; child; child = child->next) {
        if (!child->hasState(st_Disabled)) {
            requestChildFocus(*child);
            return;
        }
    }
}

UIBaseWidget* UIBaseWidget::getFocusedWidget()
{
    if (!hasState(st_Focused)) {
        return nullptr;
    }
    return focused_child ? focused_child->getFocusedWidget() : this;
}

UIFocusState UIBaseWidget::getFocusState() const
{
    if (hasState(st_Focused)) {
        return fs_Focused;
    }
    for (const UIBaseWidget* w = this; !w->hasState(st_Modal); w = w->parent) {
        if (!w->parent) {
            return fs_None;
        }
        const UIBaseWidget* focused = w->parent->focused_child;
        if (focused && focused->hasState(st_Modal)) {
            return fs_Inactive;
        }
        if (w != focused || w->parent->hasState(st_Focused)) {
            return fs_None;
        }
    }
    return fs_Inactive;
}

void UIBaseWidget::requestSelect()
{
    if (parent) {
        parent->setSelectedChild(*this);
    } else {
        setState(st_Selected, true);
    }
    ASSERT(hasState(st_Selected));
}

void UIBaseWidget::setSelectedChild(UIBaseWidget& the_widget)
{
    ASSERT(the_widget.parent == this);
    if (selected_child == &the_widget) {
        return;
    }
    requestSelect();
    if (selected_child) {
        selected_child->setState(st_Selected, false);
    }
    selected_child = &the_widget;
    the_widget.setState(st_Selected, true);
}

void UIBaseWidget::deselect()
{
    setState(st_Selected, false);
    if (parent && parent->selected_child == this) {
        parent->selected_child = nullptr;
    }
}

void UIBaseWidget::requestRedraw()
{
    if (hasState(st_Visible)) {
        setState(st_Dirty, true);
    }
}

void UIBaseWidget::requestImmediateRedraw()
{
    if (hasState(st_Visible) && parent) {
        ObjectHolder holder;
        runDrawPass(parent->getChildCanvas(*this, holder), [this](GfxCanvas& canvas) { draw(canvas); });
    } else {
        requestRedraw();
    }
}

void UIBaseWidget::drawDirty(GfxCanvas& canvas)
{
    if (hasState(st_Dirty)) {
        draw(canvas);
    } else if (hasState(st_ChildDirty)) {
        for (UIBaseWidget* child = first_child; child; child = child->next) {
            if (child->hasState(DIRTY_BITS)) {
                ObjectHolder holder;
                GfxUpdateOptimizer optimizer(getChildCanvas(*child, holder));
                child->drawDirty(optimizer);
            }
        }
    }
    setState(DIRTY_BITS, false);
}

bool UIBaseWidget::handleCommand(const UICommand& cmd, UIBaseWidget& sender)
{
    return parent && parent->handleCommand(cmd, sender);
}

int UIBaseWidget::run()
{
    return parent ? parent->run() : -1;
}

void UIBaseWidget::stop(int result)
{
    if (parent) {
        parent->stop(result);
    }
}

simple_string UIBaseWidget::toString() const
{
    std::ostringstream out;
    describe(out, *this, "");
    return out.str().c_str();
}

void setPostArgument(int value)
{
    post_argument = value;
}

int takePostArgument()
{
    return std::exchange(post_argument, 0);
}
