#pragma once

#include "ui/widget.h"

/// A widget that shows some of its items, one of which is the current one. A UIScrollbar can follow it.
class UIScrollable : public UIWidget {
public:
    explicit UIScrollable(int id = 0) : UIWidget(id) {}

    int getCurrent() const { return current; }
    int getTop() const { return top; }
    int getSize() const { return size; }
    int getVisible() const { return visible; }

    /// Moves to that item, or the nearest one. If it is not accessible, `corr` (+1 or -1) says where to look first.
    virtual void setCurrent(int pos, int corr) = 0;

    /// Whether the item can be the current one. Only asked about items that exist.
    virtual bool isAccessible(int /*index*/) const { return true; }

    /// Brings the current item into the list and into view, after the fields have been changed. Tells nobody.
    void normalize();

    /// Raised with the id when the current or the top item has changed.
    Signal1<int> sig_change;

protected:
    int current = 0;
    int top = 0;     ///< The first item in view.
    int size = 0;    ///< The number of items.
    int visible = 1; ///< The number of items that fit.
};
