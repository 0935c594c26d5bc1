#pragma once

// Commands, which also serve as results of the modal loop. A screen numbers its own as it likes.
constexpr int cm_OK = -1000;
constexpr int cm_Cancel = -999;
constexpr int cm_Help = -995;
constexpr int cm_GetPopupPosition = -982; ///< Asks where a menu should open. The reply is two ints, x and y.
constexpr int cm_SetHighlight = -981;     ///< The widget's menu opens...
constexpr int cm_ClearHighlight = -980;   ///< ...and closes.

/// What a widget tells its containers.
struct UICommand {
    int code = 0;
    int arg = 0;
    int* infop = nullptr; ///< Room for the reply, if the command asks something.
};
