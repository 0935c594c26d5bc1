#pragma once

#include "ui/builder.h"

/// The stop result of the "F - File" button, which asks for another file.
inline constexpr int VCR_FILE_BUTTON = 1;

/// The row of buttons that the selector windows of both kinds of recording have: the commands of
/// client/vcr/commands.h and cm_OK, then "F - File" and "ESC - Exit", which stop the loop with VCR_FILE_BUTTON and
/// cm_Cancel.
void addSelectorButtons(UIBuilder row);
