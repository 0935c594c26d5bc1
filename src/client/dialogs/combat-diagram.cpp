/*
 * Finds out which units met in which battles and draws that as a chart. collectCombatUnits() runs
 * first: it has the outcomes computed and sorts the units so that each group is contiguous. The
 * index of a node is then its row, and the index of a battle gives its horizontal position, so
 * drawing and mouse handling share the same few geometry functions. The mouse sets the current
 * battle, which selects the highlighted box and the text of the tooltip.
 */
#include "client/dialogs/combat-diagram.h"

#include "client/vcr/battle-check.h"
#include "client/widgets/checked-names.h"
#include "client/widgets/race-list.h"
#include "game/game-text.h"
#include "game/teams.h"
#include "game/vcr/classic-database.h"
#include "gfx/context.h"
#include "gfx/draw.h"
#include "gfx/markers.h"
#include "gfx/text.h"
#include "tolvek/format.h"
#include "ui/fonts.h"
#include "ui/skin.h"
#include "util/translate.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int LABEL_COLUMNS = 20; ///< The labels' width, in "m".
constexpr int RIGHT_MARGIN = 10;
constexpr int MAX_BATTLE_WIDTH = 20;
constexpr int MAX_BATTLE_MARGIN = 10;
constexpr int STROKE_THICKNESS = 3;
constexpr uint8_t DOTTED_LINE = 0xAA;

constexpr uint32_t HIGHLIGHT_COLOR = 22;
constexpr uint32_t STALEMATE_COLOR = 1;
constexpr uint32_t PLUS_COLOR = 4;
constexpr uint32_t CROSS_COLOR = 9;

/// For getPlayerRelationColor: nobody, ourselves, a team mate, anybody else.
constexpr uint32_t RELATION_COLORS[] = {0, 134, 150, 4};

int getLabelWidth()
{
    return LABEL_COLUMNS * font_m_width[font_Small];
}

const VcrRecord& getRecord(GClassicVcrDatabase& db, int battle)
{
    return db.getBattle(battle).before;
}

/// The node for side 1 comes first: in a new group, the right-hand unit is the upper row.
CombatUnitNode makeNode(const VcrRecord& record, int side, int group, int order, int battle)
{
    return {record.isPlanet(side), record.object[side].id, group, order, battle};
}

void drawDestructionMark(GfxContext& ctx, int x, int y)
{
    ctx.setColor(PLUS_COLOR);
    drawMarkerShape(ctx, getUserMarkerShape(marker_Plus, true), x, y);
    ctx.setColor(CROSS_COLOR);
    drawMarkerShape(ctx, getUserMarkerShape(marker_Cross, true), x, y);
}

} // namespace

CombatUnitNodes::const_iterator findUnit(const CombatUnitNodes& units, bool is_planet, int id)
{
    // Ships and planets are numbered separately, so ship 5 and planet 5 are different units and
    // the id alone would not do.
    return std::find_if(units.begin(), units.end(),
                        [&](const CombatUnitNode& node) { return node.is_planet == is_planet && node.id == id; });
}

int getUnitIndex(const CombatUnitNodes& units, bool is_planet, int id)
{
    // For an absent unit this is units.size(), which drawBattles() tests for before it indexes its
    // arrays.
    return static_cast<int>(findUnit(units, is_planet, id) - units.begin());
}

void mergeGroups(CombatUnitNodes& units, int from, int to)
{
    // The numbers of merged groups are not used again, so gaps remain. That does no harm, as
    // groups are just compared with each other.
    for (CombatUnitNode& node : units) {
        if (node.group == from) {
            node.group = to;
        }
    }
}

void collectCombatUnits(CombatUnitNodes& units, GClassicVcrDatabase& database, Signal0& progress)
{
    units.clear();
    int groups = 0;
    int order = 0;
    for (int i = 0; i < database.getNumBattles(); ++i) {
        progress.raise();
        GClassicVcrEntry& entry = database.getBattle(i);
        // This comes before the drawing because drawBattles() takes its colours and marks from
        // entry.result.
        computeResult(database, entry);

        const VcrRecord& record = entry.before;
        // Side 0 is looked up as a ship in any case; side 1 can be a planet. Both iterators become
        // invalid with a push_back(), so the branches below read the group while they build the
        // new node, not afterwards.
        const auto left = findUnit(units, false, record.object[0].id);
        const auto right = findUnit(units, record.isPlanet(1), record.object[1].id);
        const bool has_left = left != units.end();
        const bool has_right = right != units.end();
        if (has_left && has_right) {
            // A battle between two known units joins their groups. Say A fights B, C fights D,
            // then A fights C: the first two battles make groups 1 and 2, and the third turns
            // group 2 into 1. The rows become B, A, D, C. If both units are in one group already,
            // nothing changes.
            const int low = std::min(left->group, right->group);
            const int high = std::max(left->group, right->group);
            mergeGroups(units, high, low);
        } else if (has_left) {
            units.push_back(makeNode(record, 1, left->group, ++order, i));
        } else if (has_right) {
            units.push_back(makeNode(record, 0, right->group, ++order, i));
        } else {
            ++groups;
            units.push_back(makeNode(record, 1, groups, ++order, i));
            units.push_back(makeNode(record, 0, groups, ++order, i));
        }
    }
    // No two nodes have the same order, so the result is fully determined although std::sort is
    // not stable.
    std::sort(units.begin(), units.end(), [](const CombatUnitNode& a, const CombatUnitNode& b) {
        return a.group != b.group ? a.group < b.group : a.order < b.order;
    });
}

WCombatDiagramWidget::WCombatDiagramWidget(GClassicVcrDatabase& db, const CombatUnitNodes& units)
    : db(db), units(units), tooltip(*this)
{}

void WCombatDiagramWidget::setTeamColors(bool enable)
{
    if (enable != team_colors) {
        team_colors = enable;
        requestRedraw();
    }
}

void WCombatDiagramWidget::setCurrentBattle(int battle)
{
    // handleEvent() calls this for each event under the pointer, so the test saves a redraw while
    // the pointer stays on one battle.
    if (battle != current) {
        current = battle;
        requestRedraw();
    }
}

WCombatDiagramWidget::Geometry WCombatDiagramWidget::getGeometry() const
{
    const int label_width = getLabelWidth();
    return {extent.x + label_width, extent.w - label_width - RIGHT_MARGIN};
}

int WCombatDiagramWidget::getRowY(int node) const
{
    const int count = static_cast<int>(units.size());
    // Each unit gets an equal band of the height, and this is the middle of it: 4 units in 80
    // pixels lie at 10, 30, 50 and 70. There must be at least one unit.
    return extent.y + extent.h * (2 * node + 1) / (2 * count);
}

int WCombatDiagramWidget::getBattleX(int battle) const
{
    const Geometry geometry = getGeometry();
    // Multiplying before dividing keeps rounding errors from adding up. With a plot 100 wide and 5
    // battles, the lines are at 20, 40, 60, 80 and 100, so the last one is at the right end of the
    // plot and the first leaves room for the strokes that lead to it.
    return geometry.plot_left + geometry.plot_width * (battle + 1) / db.getNumBattles();
}

GfxRect WCombatDiagramWidget::getBattleRect(int battle) const
{
    const VcrRecord& record = getRecord(db, battle);
    const int count = static_cast<int>(units.size());
    const int yl = getRowY(getUnitIndex(units, false, record.object[0].id));
    const int yr = getRowY(getUnitIndex(units, record.isPlanet(1), record.object[1].id));
    const int width = std::min(getGeometry().plot_width / db.getNumBattles(), MAX_BATTLE_WIDTH);
    const int margin = std::min(extent.h / (2 * count), MAX_BATTLE_MARGIN);
    // The width is at most the distance between two battles, and the margin at most half a band,
    // so the box stays out of the neighbouring bands. With 4 units in 80 pixels, a battle between
    // the rows at 10 and 50 gets a box from 0 to 60.
    GfxRect rect(getBattleX(battle) - width / 2, std::min(yl, yr) - margin, width, std::abs(yl - yr) + 2 * margin);
    rect.intersect(extent);
    return rect;
}

simple_string WCombatDiagramWidget::getSideName(int battle, int side) const
{
    return getGameText(getRecord(db, battle).object[side].name);
}

simple_string WCombatDiagramWidget::getUnitName(int node) const
{
    const CombatUnitNode& unit = units[static_cast<size_t>(node)];
    const VcrRecord& record = getRecord(db, unit.battle);
    // The name comes from the battle where the unit first appeared, and it may be on either side
    // there. If side 1 does not match in both kind and id, the unit must be side 0.
    const int side = record.isPlanet(1) == unit.is_planet && record.object[1].id == unit.id ? 1 : 0;
    return strFormat(translate(unit.is_planet ? "%s (planet #%d)" : "%s (ship #%d)"), getSideName(unit.battle, side),
                     unit.id);
}

uint32_t WCombatDiagramWidget::getPlayerColor(int player) const
{
    // The owner is mapped to a valid slot before it serves as an index into player_colors.
    const int owner = getShownOwner(player);
    return team_colors ? RELATION_COLORS[getPlayerRelationColor(owner)] : player_colors[owner];
}

void WCombatDiagramWidget::getLayoutInfo(UILayoutInfo& info) const
{
    const int battles = db.getNumBattles();
    const int count = static_cast<int>(units.size());
    const int labels = getLabelWidth() + RIGHT_MARGIN;
    // The label column and the right margin are added on top, so at 20 pixels per battle the plot
    // is just wide enough for boxes of MAX_BATTLE_WIDTH.
    info = {li_GrowH | li_GrowV, 5 * battles + labels, 2 * count, 20 * battles + labels, 10 * count};
}

void WCombatDiagramWidget::drawContent(GfxCanvas& canvas)
{
    GfxContext ctx(canvas, *skin);
    ::drawBackground(ctx, extent);
    if (current >= 0) {
        // The box is painted first so that labels and battle lines end up on top of it. Its colour
        // belongs to the standard scheme, and the skin has to be restored afterwards because
        // drawLabels() uses a skin colour.
        const GfxRect box = getBattleRect(current);
        if (box.h > 1) {
            // A box with its corners cut off.
            ctx.color_scheme = &standard_color_scheme;
            ctx.setColor(HIGHLIGHT_COLOR);
            drawBar(ctx, GfxRect(box.x, box.y + 1, box.w, box.h - 2));
            drawHLine(ctx, box.x + 1, box.y, box.getRight() - 2);
            drawHLine(ctx, box.x + 1, box.getBottom() - 1, box.getRight() - 2);
            ctx.color_scheme = skin;
        }
    }
    if (!units.empty()) {
        drawLabels(ctx);
        ctx.color_scheme = &standard_color_scheme;
        drawBattles(ctx);
    }
    canvas.update(extent);
}

void WCombatDiagramWidget::drawLabels(GfxContext& ctx) const
{
    ctx.setFont(*font_table[font_Small]).setColor(skin_Text).setTextAlign(align_Left, align_Top);
    const int line_height = font_line_height[font_Small];
    int next = extent.y;
    for (int k = 0; k < static_cast<int>(units.size()); ++k) {
        // With rows 5 pixels apart and text 12 high, row 0 would stick out at the top and gets no
        // label; after that, rows 1, 4, 7 and so on get one.
        const int top = getRowY(k) - line_height / 2;
        // A label that would overlap the one above is left out.
        if (top >= next) {
            outTextFitted(ctx, extent.x, top, getLabelWidth(), getUnitName(k));
            next = top + line_height;
        }
    }
}

void WCombatDiagramWidget::drawBattles(GfxContext& ctx) const
{
    const int count = static_cast<int>(units.size());
    const Geometry geometry = getGeometry();
    // Offsets from the left end of the plot, so the initial 0 makes a unit's first stroke start
    // there. In holder_of, 0 stands for nobody.
    std::vector<int> last_x(units.size());
    std::vector<int> holder_of(units.size());
    const auto stroke = [&](int node, int player, int to_x) {
        ctx.setColor(getPlayerColor(player));
        drawHLine(ctx, geometry.plot_left + last_x[node], getRowY(node), to_x);
    };

    for (int j = 0; j < db.getNumBattles(); ++j) {
        const GClassicVcrEntry& entry = db.getBattle(j);
        const VcrRecord& record = entry.before;
        const int left = getUnitIndex(units, false, record.object[0].id);
        const int right = getUnitIndex(units, record.isPlanet(1), record.object[1].id);
        if (left == count || right == count) {
            continue;
        }
        const int offset = geometry.plot_width * (j + 1) / db.getNumBattles();
        const int bx = geometry.plot_left + offset;
        const int yl = getRowY(left);
        const int yr = getRowY(right);
        // A negative result counts as no flags at all, and the line is then drawn in colour 0.
        const int flags = std::max(entry.result, 0);
        const int p0 = record.object[0].owner;
        const int p1 = record.object[1].owner;

        // The battle's line tells who took whom.
        ctx.line_pattern = SOLID_LINE;
        // These tests compare the whole value, so a combination of flags gets the plain line. The
        // tests further down look at single bits, because both units can be destroyed in one
        // battle.
        if (flags == vcrres_LeftCaptured) {
            ctx.setColor(getPlayerColor(p1));
        } else if (flags == vcrres_RightCaptured) {
            ctx.setColor(getPlayerColor(p0));
        } else if (flags == vcrres_Stalemate) {
            ctx.setColor(STALEMATE_COLOR);
            ctx.line_pattern = DOTTED_LINE;
        } else {
            ctx.setColor(0);
        }
        drawVLine(ctx, bx, yl, yr);
        ctx.line_pattern = SOLID_LINE;

        ctx.line_thickness = STROKE_THICKNESS;
        // The stroke up to this battle has the colour of the owner in this battle's record, not of
        // the holder noted after the previous one. If a unit changed hands in between, the whole
        // stretch shows the new owner.
        stroke(left, p0, bx);
        stroke(right, p1, bx);
        ctx.line_thickness = 1;

        holder_of[left] = p0;
        holder_of[right] = p1;
        if (flags & vcrres_LeftDestroyed) {
            holder_of[left] = 0;
            drawDestructionMark(ctx, bx, yl);
        }
        if (flags & vcrres_RightDestroyed) {
            holder_of[right] = 0;
            drawDestructionMark(ctx, bx, yr);
        }
        // Captures are handled after destruction, so a unit with both flags keeps a holder.
        if (flags & vcrres_LeftCaptured) {
            holder_of[left] = p1;
        }
        if (flags & vcrres_RightCaptured) {
            holder_of[right] = p0;
        }
        // stroke() adds plot_left itself, so the offset is stored here and not bx.
        last_x[left] = last_x[right] = offset;
    }

    // What survives the last battle is held to the end.
    ctx.line_thickness = STROKE_THICKNESS;
    for (int k = 0; k < count; ++k) {
        // Destroyed units have holder 0 and end at their last battle. The others run on through
        // the right margin to the edge of the widget.
        if (holder_of[k] != 0) {
            stroke(k, holder_of[k], extent.getRight() - 1);
        }
    }
    ctx.line_thickness = 1;
}

int WCombatDiagramWidget::findBattleAt(int x, int y) const
{
    // The later of two battles that overlap is the one on top.
    for (int j = db.getNumBattles() - 1; j >= 0; --j) {
        if (getBattleRect(j).contains(x, y)) {
            return j;
        }
    }
    return -1;
}

bool WCombatDiagramWidget::handleEvent(const UIEvent& event, bool second_pass)
{
    if (tooltip.handleEvent(event) && current >= 0) {
        // If showing the tooltip takes the selection away from this widget, onStateChange() would
        // clear the current battle. The flag prevents that, so the battle stays highlighted under
        // its tooltip.
        showing_tooltip = true;
        showTooltip(strFormat(translate("Battle %d:\n%s vs. %s"), current + 1, getSideName(current, 0),
                              getSideName(current, 1)),
                    tooltip.getPosition());
        showing_tooltip = false;
    }
    if (isUnderPointer(event)) {
        requestSelect();
        // The current battle is updated before sig_click is raised, so a receiver can ask
        // getCurrentBattle() what was clicked; it is -1 between battles.
        setCurrentBattle(findBattleAt(event.x, event.getY()));
        if (pressed && !event.isButtonDown()) {
            pressed = false;
            sig_click.raise();
        } else {
            pressed = event.isButtonDown();
        }
        return true;
    }
    if (event.type == ev_Mouse) {
        setCurrentBattle(-1);
    }
    return UIWidget::handleEvent(event, second_pass);
}

void WCombatDiagramWidget::onStateChange(uint32_t changed, bool set)
{
    // Losing the selection also drops a press that has begun, so a later release does not count as
    // a click.
    if ((changed & st_Selected) != 0 && !set && !showing_tooltip) {
        pressed = false;
        setCurrentBattle(-1);
    }
    tooltip.onStateChange();
    UIWidget::onStateChange(changed, set);
}
