#pragma once

#include "ui/widget.h"

#include <span>
#include <vector>

/// An invisible widget that turns keys into commands or results. It acts in the second pass only, so a key that the
/// focused widget takes is not translated.
class UIKeyTranslator : public UIFixedWidget {
public:
    struct Entry {
        int key;
        int value;
        bool stop; ///< End the modal loop with the value, instead of sending it as a command.
    };

    explicit UIKeyTranslator(std::span<const Entry> table = {});

    /// An entry replaces an earlier one for the same key.
    UIKeyTranslator& add(std::span<const Entry> table);
    UIKeyTranslator& add(int key, int value, bool stop);

    /// Null if there is none. The modifier bits must match as well.
    const Entry* findEntry(int key) const;

    void drawContent(GfxCanvas&) override {}
    bool handleEvent(const UIEvent& event, bool second_pass) override;

private:
    std::vector<Entry> entries;
};
