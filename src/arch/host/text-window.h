#pragma once

#include <string>
#include <vector>

/// What a plain text window shows.
struct HostWindowContent {
    std::string title;           ///< In UTF-8.
    std::u16string button_label; ///< An "&" marks the letter that presses the button with Alt.
    std::vector<std::u16string> lines;
};

enum HostWindowResult { hw_Closed, hw_NoWindow, hw_NoFont };

/// Shows the lines above one button, broken into rows as wide as the window, which the arrow keys, Page Up and Down,
/// Home, End and the wheel scroll. Returns when the user ends it with the button, Enter, Escape or the close box. It
/// has a connection of its own, and so needs nothing of the program's graphics.
HostWindowResult hostShowTextWindow(const HostWindowContent& content);
