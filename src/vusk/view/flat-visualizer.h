#pragma once

#include "vusk/view/fancy-visualizer.h"

class VuskFlatFleetSprite;

/// The battle seen from above: each fleet a circle over a grid of 10000 units. '+' and '-' zoom, Shift and the arrow
/// keys pan.
class VuskFlatVisualizer : public VuskFancyVisualizer {
public:
    /// The battle units shown across the area's width stay within these.
    static constexpr int MIN_SCALE = 1000;
    static constexpr int MAX_SCALE = 2000000;

    VuskFlatVisualizer(VuskBattle& battle, const GfxRect& area);
    ~VuskFlatVisualizer() override;

    int getScale() const { return scale; }
    GfxPoint getCenter() const { return {center_x, center_y}; }

    void createObject(VuskObject& object, int ship) override;
    using VuskFancyVisualizer::project;
    VuskProjection project(int x, int y, int z) const override;
    Ptr<GfxSprite3D> getShipSprite(int ship) const override;
    int hitTest(int x, int y) const override;
    ViewKeyResult handleViewKey(const UIEvent& event) override;

private:
    void preCycle() override {}
    void rebuild(bool fit) override;
    void fitView();
    bool moveView(int key);

    int center_x = 0;
    int center_y = 0;
    int scale = 0;
    std::vector<Ptr<VuskFlatFleetSprite>> fleet_sprites;
    std::vector<int> ship_fleet; ///< The fleet of each unit.
};
