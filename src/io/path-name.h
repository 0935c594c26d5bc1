#pragma once

#include "tolvek/string.h"

// The rules of internal path names, such as "C:\games\race.nm"; io/host-name.h converts from and to what the user
// sees. A slash is as good as a backslash. Nothing here looks at the file system, and nothing fails.

/// True for "\", "/" and ":".
bool isPathSeparator(char c);

/// Whether the name begins with a drive, as "C:x" and "C:\x" do.
bool hasDrivePrefix(const simple_string& path);

/// Turns every slash into a backslash.
void normalizeSlashes(simple_string& path);

/// The normal form: backslashes only, no empty or "." component, ".." only at the start of a relative name.
/// It is never empty; the current directory is ".".
simple_string normalizePathName(simple_string path);

/// The normalised name of `name` in `directory`. A name with a drive stands for itself; any other is appended,
/// even if it begins with a backslash.
simple_string makePathName(const simple_string& directory, const simple_string& name);

/// The last component as it is written; empty if the path ends with a separator.
simple_string getFileNamePart(const simple_string& path);

/// The directory that holds the last component; "." if the path names none.
simple_string getDirectoryPart(simple_string path);

/// Supplies an extension (given without its dot) to a name that has none, or with `force` replaces the one it has.
/// The dot that begins ".profile" starts no extension.
simple_string changeFileExtension(const simple_string& name, const simple_string& extension, bool force);
