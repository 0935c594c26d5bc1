/*
 * Declares a view that plugs into the shared visualizer by overriding how objects, projection,
 * unit sprites and hit tests work. It claims no view keys, so the play widget gives those events
 * its default handling.
 */
#pragma once

#include "vusk/view/fancy-visualizer.h"

class VuskIsoShipSprite;

/// The battle in perspective from above and aside, height upwards, each unit turned toward its fleet's target.
class VuskIsoVisualizer : public VuskFancyVisualizer {
public:
    VuskIsoVisualizer(VuskBattle& battle, const GfxRect& area);
    ~VuskIsoVisualizer() override;

    int getScale() const { return scale; }

    void createObject(VuskObject& object, int ship) override;
    using VuskFancyVisualizer::project;
    // Without the using-declaration above, this override would hide the other overloads of project
    // in the base.
    VuskProjection project(int x, int y, int z) const override;
    Ptr<GfxSprite3D> getShipSprite(int ship) const override;
    int hitTest(int x, int y) const override;
    ViewKeyResult handleViewKey(const UIEvent&) override { return vk_NotTaken; }

private:
    void preCycle() override {}
    void rebuild(bool fit) override;
    void fitView();

    int center_x = 0;
    int center_y = 0;
    int scale = 0;
    std::vector<Ptr<VuskIsoShipSprite>> ship_sprites;
};
