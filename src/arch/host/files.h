#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The host's files, by the host's names. A call that fails gives false, -1 or nothing, and leaves the reason in errno.
// A look at a name and the open of what it found give the answer and its reason as a value instead, and leave errno
// as it was: their reason may have been met long before, and errno would hold that of a later call.
//
// Game folders come from systems that ignore letter case. So each component of a name is tried exactly, then without
// its trailing dots, then without regard to ASCII case; creating a file reuses such a match. That last try lists the
// folder: where the folder is there but its listing fails, a name not there in its exact spelling cannot be looked up,
// and every call with it fails with the listing's reason.

struct HostFileInfo {
    bool is_regular = false;
    bool is_directory = false;
    std::int64_t size = 0;
};

/// What a look at a name found. A name is missing only if neither it nor a link of that name exists. One that is there
/// but cannot be described (a link that leads nowhere or round in a circle, a file whose file system fails to say what
/// it is) is broken, and so is one that cannot be looked up at all.
enum HostPresence { hp_Missing, hp_Present, hp_Broken };

struct HostLookUp {
    HostPresence presence = hp_Missing;
    /// As the host spells it, as far as it exists; empty where it cannot be looked up.
    std::string name;
    HostFileInfo info; ///< Of a name that is there.
    int error = 0;     ///< Why it is missing or broken.
};

/// One look at the name. Whoever acts on the answer hands it on, so that no second look gives another.
HostLookUp hostLookUp(const std::string& name);

enum HostAccess { ha_Read, ha_ReadWrite, ha_Create };

/// What an open of a looked-up name gave: a handle, or none (-1) and what the name turned out to be and why.
struct HostOpening {
    int handle = -1;
    HostLookUp look; ///< As the look found the name, or as the open found it where it failed.
};

/// Opens what the look found, without looking again: a handle, without ever waiting and whatever the kind of file.
/// ha_Create creates the file or empties it. A name that the look found broken, or missing unless it is to be created,
/// gives that look back; where the open fails, the answer is what it found: a name missing after all, or one that is
/// there but cannot be opened, and why.
HostOpening hostOpen(const HostLookUp& look, HostAccess access);
void hostClose(int handle);

/// Both transfer all bytes unless the file ends, and give their number.
std::int64_t hostRead(int handle, void* buffer, std::size_t size);
std::int64_t hostWrite(int handle, const void* buffer, std::size_t size);

bool hostSetPos(int handle, std::int64_t position);
std::int64_t hostGetPos(int handle);

/// Waits until what was written is on the disk.
bool hostFlush(int handle);

std::optional<HostFileInfo> hostGetFileInfo(int handle);

/// A new file that is to take the place of another.
struct HostReplacement {
    int handle = -1;
    std::string name;
    std::string target; ///< What it replaces, with symbolic links followed.
    int entry = -1;     ///< Where the signals that end the process find it.
};

/// Creates an empty file beside the named one, with that one's permissions. Fails if that one is write-protected.
/// Until it is committed or discarded, a signal that ends the process removes it first (arch/host/unfinished-files.h).
std::optional<HostReplacement> hostCreateReplacement(const std::string& name);

/// Renames the new file over its target. The handle stays open. Where it fails, the file is still to be discarded.
bool hostCommitReplacement(const HostReplacement& replacement);

/// Removes the new file; its target stays as it was.
void hostDiscardReplacement(const HostReplacement& replacement);

/// The names in a directory, without "." and "..".
std::optional<std::vector<std::string>> hostListDirectory(const std::string& name);

/// Whether the directory can be opened to be listed. It lists nothing, so it is cheap.
bool hostCanListDirectory(const std::string& name);

/// Fails with ENOTDIR if the name is taken by anything but a directory.
bool hostCreateDirectory(const std::string& name);

/// Removes a file or an empty directory.
bool hostErase(const std::string& name);

/// Fails if the new name is taken, unless by the file itself.
bool hostRename(const std::string& old_name, const std::string& new_name);
