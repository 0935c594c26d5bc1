#pragma once

#include <string>

/// The host's name of a fixture below tests/data/.
std::string testDataPath(const std::string& name);

/// The host's name of something that the build put below bin/, such as "specs" or "vantrel".
std::string shippedPath(const std::string& name);

/// LSAN_OPTIONS for a sanitized program that uses SDL, whose libraries leak what is not ours to mend. Their name is
/// quoted, since the clone's path may hold spaces, commas and colons, which would end it.
std::string leakCheckOptions();
