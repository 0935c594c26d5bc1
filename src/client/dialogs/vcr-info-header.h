#pragma once

#include "client/dialogs/vcr-hull-list.h"
#include "ui/widgets/image-widget.h"

/// The top of the "Combat Information" dialog: the unit's name, id and race, the list of its possible hulls, and the
/// picture of the chosen one.
class WVcrInfoHeader : public UIWidget {
public:
    /// As for WVcrHullList.
    WVcrInfoHeader(GClassicVcrDatabase& database, int battle, int side);

    WVcrHullList& getHullList() { return hull_list; }

    void drawContent(GfxCanvas& canvas) override;
    void getLayoutInfo(UILayoutInfo& info) const override;

private:
    void placeChildren();
    void updatePicture();

    WVcrHullList hull_list;
    UIImageWidget image;
};
