#pragma once

#include <functional>
#include <string>

// Files that the process makes beside the ones they are to replace, and that must go with it if a signal ends it
// before they are renamed over their targets: the folder is then as it was before. A signal that ends the process is
// one of those that the terminal, the desktop or another program sends (hang-up, interrupt, termination, alarms,
// the users' own) whose action is still the default one; one that is ignored or handled is left as it is. It may be
// taken by any thread, whichever thread makes the file, and several such files may exist at once.

/// A file made by createUnfinishedFile.
struct UnfinishedFile {
    int handle = -1; ///< -1 where none was made; the reason is in errno.
    int entry = -1;  ///< For forgetUnfinishedFile.
};

/// Runs `create`, which makes the new file `name` (it fails if one is there) and gives its handle or -1, so that the
/// file never exists unknown to the signals. Fails with EMFILE where too many are unfinished already.
UnfinishedFile createUnfinishedFile(const std::string& name, const std::function<int()>& create);

/// The file has been renamed over its target or removed: a signal leaves its name alone from now on.
void forgetUnfinishedFile(const UnfinishedFile& file);
