#pragma once

#include "tolvek/signal.h"
#include "ui/widget.h"

class GSimState;
class WSimList;
struct GSimResult;
struct GSimUnitResult;

// What became of the unit on the current line of a list over all runs of a result. Both follow the list; whoever adds
// runs calls onChange(). The result and the list must outlive them.

/// How often the unit fought, survived and was captured.
class WSimUnitResultSummary : public UIWidget {
public:
    WSimUnitResultSummary(const GSimResult& result, WSimList& units);

    void onChange() { requestRedraw(); }

    void drawContent(GfxCanvas& canvas) override;
    void getLayoutInfo(UILayoutInfo& info) const override;

private:
    const GSimResult& result;
    WSimList& units;
    SignalConnection conn_units;
};

/// The least, the average and the most of the unit's damage, shields, crew or defense, fighters and torpedoes.
class WSimUnitStat : public UIWidget {
public:
    WSimUnitStat(const GSimResult& result, WSimList& units, const GSimState& setup);

    void onChange() { requestRedraw(); }

    void drawContent(GfxCanvas& canvas) override;
    void getLayoutInfo(UILayoutInfo& info) const override;

private:
    const GSimResult& result;
    WSimList& units;
    const GSimState& setup;
    SignalConnection conn_units;
};

/// The result of the unit on the list's current line, or null when the result has none.
const GSimUnitResult* findCurrentUnitResult(const GSimResult& result, const WSimList& units);
