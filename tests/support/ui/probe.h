#pragma once

#include "gfx/draw.h"
#include "ui/widget.h"

#include <functional>
#include <utility>
#include <vector>

/// A widget of one colour with given needs, which notes what happens to it.
class Probe : public UIWidget {
public:
    explicit Probe(int id = 0, const UILayoutInfo& needs = {0, 50, 20, 50, 20}) : UIWidget(id), needs(needs) {}

    void drawContent(GfxCanvas& canvas) override
    {
        ++num_draws;
        drawSolidBar(canvas, extent, standard_palette_pixels[color]);
        canvas.update(extent);
    }

    void getLayoutInfo(UILayoutInfo& info) const override { info = needs; }

    bool handleEvent(const UIEvent& event, bool second_pass) override
    {
        if (!second_pass) {
            events.push_back(event);
        }
        return takes(event, second_pass) || UIWidget::handleEvent(event, second_pass);
    }

    bool handleCommand(const UICommand& cmd, UIBaseWidget&) override
    {
        commands.push_back(cmd);
        return true;
    }

    /// The keys that it has been offered since the last call.
    std::vector<int> takeKeys()
    {
        std::vector<int> keys;
        for (const UIEvent& event : std::exchange(events, {})) {
            if (event.type == ev_Key) {
                keys.push_back(event.key);
            }
        }
        return keys;
    }

    UILayoutInfo needs;
    uint32_t color = color_Red;
    std::function<bool(const UIEvent&, bool second_pass)> takes = [](const UIEvent&, bool) { return false; };

    std::vector<UIEvent> events; ///< Those of the first pass.
    std::vector<UICommand> commands;
    int num_draws = 0;
};
