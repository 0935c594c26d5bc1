#pragma once

/// Where a tile's small button that types a character goes: a square of a grid whose squares are one line high.
struct LetterButtonPlace {
    char letter; ///< The capital on the button.
    int column;
    int line;
};
