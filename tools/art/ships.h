#pragma once

#include <string>

/// Writes the pictures of ships, fighters and the torpedo, described in the folder `source`, into the folder `target`.
void makeShipPictures(const std::string& source, const std::string& target);
