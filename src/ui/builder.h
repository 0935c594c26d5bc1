#pragma once

#include "tolvek/object-holder.h"
#include "ui/layout.h"
#include "ui/widget.h"

#include <utility>

/// Fills a container, leaving the widgets that it makes to an ObjectHolder. It is a light handle; pass it by value.
///
///     UIBuilder content = dialog.getContent();
///     UICheckbox& box = content.addNew<UICheckbox>(id, label, key, 2);
///     content.addRow().addOkCancel().addSpacer().addKeyButton(translate("Help"), 'h');
class UIBuilder {
public:
    UIBuilder(UIBaseWidget& container, ObjectHolder& holder) : container(&container), holder(&holder) {}

    UIBaseWidget& getContainer() const { return *container; }
    ObjectHolder& getHolder() const { return *holder; }

    /// Makes a widget from the arguments and appends it.
    template <class Widget, class... Args>
    Widget& addNew(Args&&... args) const
    {
        Widget& widget = *holder->add(new Widget(std::forward<Args>(args)...));
        container->add(widget);
        return widget;
    }

    // These append a container and return a builder for it.

    template <class Group = UIGroup, class... Args>
    UIBuilder addGroup(Args&&... args) const
    {
        return {addNew<Group>(std::forward<Args>(args)...), *holder};
    }

    UIBuilder addRow() const { return addGroup(hbox_layout_5); }
    UIBuilder addColumn() const { return addGroup(vbox_layout_5); }
    UIBuilder addGrid(size_t columns) const;

    // These return the builder itself. The caller translates the labels.

    /// Appends a widget that somebody else owns.
    UIBuilder add(UIBaseWidget& widget) const;

    UIBuilder addSpacer() const;

    /// A button that ends the modal loop with its id.
    UIBuilder addStopButton(const simple_string& label, int id, int key) const;

    /// A button that sends its id as a command.
    UIBuilder addCommandButton(const simple_string& label, int id, int key) const;

    /// A button that types its key for another widget to take.
    UIBuilder addKeyButton(const simple_string& label, int key) const;

    /// "OK" (Enter) and "Cancel" (Esc), which end the loop with cm_OK and cm_Cancel.
    UIBuilder addOkCancel() const;

private:
    UIBaseWidget* container;
    ObjectHolder* holder;
};
