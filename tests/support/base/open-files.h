#pragma once

#include <string>

/// Whether this process holds a descriptor of the file or folder, as /proc/self/fd tells.
bool isOpenInThisProcess(const std::string& host_name);
