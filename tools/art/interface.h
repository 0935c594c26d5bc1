#pragma once

#include <string>

/// Writes the window frames, the check boxes, the radio buttons and the program's icon into the folder `target`.
void makeInterfacePictures(const std::string& target);
