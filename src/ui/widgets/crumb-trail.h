#pragma once

#include "io/directory.h"
#include "ui/widgets/icon-box.h"

#include <vector>

/// The path of a directory as a row of crumbs: "[Places]", then each directory from the root down.
///
/// A click changes no directory. The owner listens to sig_change, goes to getDirectory(index) unless that is the last
/// crumb, and calls setDirectory, which raises sig_change for the last crumb.
class UIDirectoryCrumbTrail : public UIIconBox {
public:
    UIDirectoryCrumbTrail();

    /// Null leaves only "[Places]".
    void setDirectory(Ptr<Directory> dir);

    /// Null for "[Places]".
    Ptr<Directory> getDirectory(int index) const;

    simple_string getItemText(int index) const;

    int getItemWidth(int index) const override;
    int getNumItems() const override;
    void drawItem(int index, GfxCanvas& canvas, const GfxRect& area, ItemMode mode) override;

private:
    bool isShowing(const Ptr<Directory>& dir) const;

    std::vector<Ptr<Directory>> crumbs; ///< The directory shown, then its ancestors.
};
