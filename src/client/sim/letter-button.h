#pragma once

/// A small button of a tile that types a character: its label is the character, its key the character in lower case.
/// It takes a square of a grid whose squares are one line high.
struct WLetterButton {
    char label;
    int column;
    int line;
};
