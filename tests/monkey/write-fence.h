#pragma once

#include <string>

/// Keeps this process and all that it starts from changing anything outside one folder: no file is written, created,
/// removed, renamed or truncated elsewhere, while reading stays free. Files that are open already, such as the
/// standard streams, stay writable. It cannot be undone.
///
/// False where the kernel cannot do it (it takes Linux's Landlock, from 5.13); writes are not fenced then.
bool fenceWritesInto(const std::string& folder);
