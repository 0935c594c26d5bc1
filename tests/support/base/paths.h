#pragma once

#include <string>

/// The host's name of a fixture below tests/data/.
std::string testDataPath(const std::string& name);

/// The host's name of something that the build put below bin/, such as "specs" or "vantrel".
std::string shippedPath(const std::string& name);
