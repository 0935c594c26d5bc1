/*
 * Edits the starbase's stock of all torpedo types in one dialog, with a line for each type. The
 * counts are copied from the planet into the lines, changed there, and written back for every type
 * after OK; otherwise the planet stays untouched. Types count from 1 and serve as the lines' ids,
 * while the array of lines counts from 0.
 */
#include "client/sim/planet-editor.h"

#include "game/ship-list.h"
#include "game/sim/planet.h"
#include "gfx/draw.h"
#include "gfx/text.h"
#include "ui/fonts.h"
#include "ui/layout.h"
#include "ui/root.h"
#include "ui/skin.h"
#include "ui/widgets/decimal-selector.h"
#include "ui/widgets/focus-iterator.h"
#include "util/string-utils.h"
#include "util/translate.h"

#include <array>

namespace {

constexpr int MAX_TORPEDOES = 10000;
constexpr int STEP = 10;
constexpr int SCREEN_MARGIN = 10;

/// The widest count that a line makes room for.
constexpr char COUNT_ROOM[] = "  99999";

/// The stock of one torpedo type, with the type's name. Its id is the type.
class WSimPlanetTorpLine : public UIDecimalSelector {
public:
    WSimPlanetTorpLine(int torpedo_type, int count);

    void drawContent(GfxCanvas& canvas) override;
    void getLayoutInfo(UILayoutInfo& info) const override;

private:
    simple_string getName() const { return getTorpLauncher(torpedo_type).getName(); }

    const int torpedo_type;
};

WSimPlanetTorpLine::WSimPlanetTorpLine(int torpedo_type, int count)
    : UIDecimalSelector(torpedo_type, 0, MAX_TORPEDOES, STEP), torpedo_type(torpedo_type)
{
    setValue(count);
}

void WSimPlanetTorpLine::drawContent(GfxCanvas& canvas)
{
    // The focused line stands out as in a menu.
    UIWindowSkin line_skin(getFocusState() != fs_None ? wsk_Black : wsk_Light);
    GfxContext ctx(canvas, line_skin);
    ctx.setFont(*font_table[font_Normal]);
    drawSolidBar(ctx, extent, skin_Background);

    ctx.setColor(skin_Text);
    // The trailing space keeps the number off the right edge, and it is part of the width measured
    // below.
    const simple_string count = formatNumber(getValue()) + " ";
    ctx.setTextAlign(align_Right, align_Top);
    outText(ctx, extent.x + extent.w, extent.y, count);
    ctx.setTextAlign(align_Left, align_Top);
    outTextFitted(ctx, extent.x, extent.y, extent.w - ctx.font->getTextWidth(count), " " + getName());
    canvas.update(extent);
}

void WSimPlanetTorpLine::getLayoutInfo(UILayoutInfo& info) const
{
    const GfxFont& font = *font_table[font_Normal];
    // The sample has as many digits as the maximum of 10000, plus two spaces, so the longest name
    // still stands clear of the largest count.
    const GfxPoint size(font.getTextWidth(getName() + COUNT_ROOM), font_line_height[font_Normal]);
    info.setSize(size.x, size.y, li_GrowH);
}

} // namespace

void WSimPlanetEditor::editBaseTorpedoes()
{
    // The command table already demands a starbase for this key; the check here covers calls made
    // by another route.
    if (!planet.hasBase()) {
        return;
    }

    UIDialog dialog(translate("Starbase Torpedoes"));
    const UIBuilder lines = dialog.getContent().addGroup(vbox_layout_0);
    std::array<WSimPlanetTorpLine*, NUM_TORPS> line_widgets{};
    for (int type = 1; type <= NUM_TORPS; ++type) {
        line_widgets[type - 1] = &lines.addNew<WSimPlanetTorpLine>(type, planet.getNumBaseTorpedoes(type));
    }
    // The iterator finds the lines by id, which is why the range is 1 to NUM_TORPS and not the
    // array's indexes.
    lines.addNew<UIFocusIterator>(1, NUM_TORPS, fi_Vertical | fi_Page | fi_HomeEnd);
    dialog.getContent().addRow().addOkCancel().addSpacer();

    const int tech = planet.getBaseTorpedoTech();
    // The focus starts on the type the starbase uses now: tech 3 is index 2. A tech outside the
    // valid range would index past the array, so the first line is taken instead.
    line_widgets[tech >= 1 && tech <= NUM_TORPS ? tech - 1 : 0]->requestFocus();
    // The size has to be settled before the dialog is aligned, because its position at the right
    // and bottom edges depends on it.
    dialog.pack();
    // It leaves the planet's tiles in view.
    ui_root->alignWidget(dialog, align_Right, align_Bottom, SCREEN_MARGIN);
    if (ui_root->runModal(dialog) == cm_OK) {
        for (int type = 1; type <= NUM_TORPS; ++type) {
            planet.setNumBaseTorpedoes(type, line_widgets[type - 1]->getValue());
        }
    }
}
