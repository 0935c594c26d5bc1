/*
 * Stands between the program and the host's file calls, and makes chosen calls fail or raise a
 * signal. The methods of HostFaults only record what is to happen in one shared state, and the
 * wrappers consult it at each call before or after they go to the host. Some faults are used up by
 * the first call that meets them; others last until they are stopped or the HostFaults object
 * ends. The state has no lock, so arming and the affected calls belong on one thread.
 */
#include "support/host-faults.h"

#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

// The linker sends the program's calls of `name` to __wrap_name, and __real_name is the host's.
extern "C" {
DIR* __real_opendir(const char* name);
dirent* __real_readdir(DIR* directory);
int __real_fsync(int handle);
int __real_rename(const char* old_name, const char* new_name);
ssize_t __real_write(int handle, const void* buffer, size_t size);
int __real_renameat2(int old_folder, const char* old_name, int new_folder, const char* new_name, unsigned flags);
ssize_t __real_read(int handle, void* buffer, size_t size);
int __real_open(const char* name, int flags, ...);
}

namespace {

// The defaults arm nothing, so assigning `{}` is all it takes to disarm everything held here.
struct Faults {
    int listings_begun = 0;
    int failing_listing = 0; ///< 0: none.
    int flush_error = 0;     ///< 0: none.
    /// The signal to raise after the step, if any.
    std::optional<HostStep> raising_step;
    int raised_signal = 0;
    bool refuse_renames = false;
    int refused_renames = 0;
    std::string removed_at_open; ///< Empty: none.
    bool rename_fails = false;
    bool file_write_fails = false;
    /// What fails at a host name: its opens where `good_bytes` is negative, else its reads past them.
    std::map<std::string, off_t> failing_places;
    /// The file whose reads fail, by its device and inode; none while `good_bytes` is negative.
    dev_t failing_device = 0;
    ino_t failing_inode = 0;
    // Zero is a valid value, with which the very first read fails, so a negative number has to
    // stand for "none".
    off_t good_bytes = -1;
};

Faults faults;
bool is_armed = false;

/// Passes on the result of a step, after the signal that is to follow it.
int raiseAfter(HostStep step, int result)
{
    // A failed step raises nothing and leaves the signal armed for the next one that succeeds.
    if (faults.raising_step == step && result >= 0) {
        // Disarmed before the signal is raised, so that a step made by the signal's handler does
        // not raise it again.
        faults.raising_step.reset();
        // The handler may change errno, and the caller should see it as the step left it.
        const int error = errno;
        std::raise(faults.raised_signal);
        errno = error;
    }
    return result;
}

bool isSameFile(const struct stat& one, const struct stat& other)
{
    // An inode number is unique only within its device, so both must match.
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

/// The good bytes of the failing place where the file is, if it is at one.
std::optional<off_t> findFailingPlace(const struct stat& file)
{
    // The names are looked up anew at each call, which is why a file that replaces another at the
    // name fails too. A name with nothing behind it is passed over.
    for (const auto& [name, good_bytes] : faults.failing_places) {
        struct stat place;
        if (stat(name.c_str(), &place) == 0 && isSameFile(place, file)) {
            return good_bytes;
        }
    }
    return std::nullopt;
}

/// How many of `size` bytes a read at the handle's position gives before it fails; all of them for another file.
size_t readableBytes(int handle, size_t size)
{
    struct stat status;
    if (fstat(handle, &status) != 0) {
        // With the full size, the read goes on to the host, which reports the bad handle itself.
        return size;
    }
    off_t good_bytes = -1;
    // A file chosen by failReadsOf comes before the places chosen by name. A place with a negative
    // number fails opens, not reads, so it leaves the size as it is.
    if (faults.good_bytes >= 0 && status.st_dev == faults.failing_device && status.st_ino == faults.failing_inode) {
        good_bytes = faults.good_bytes;
    } else if (const std::optional<off_t> place_bytes = findFailingPlace(status); place_bytes && *place_bytes >= 0) {
        good_bytes = *place_bytes;
    } else {
        return size;
    }
    // With 100 good bytes and the handle at 80, a read of 50 is cut to 20. At 100 or beyond,
    // nothing is left.
    const off_t position = lseek(handle, 0, SEEK_CUR);
    return position < good_bytes ? std::min(size, static_cast<size_t>(good_bytes - position)) : 0;
}

/// A folder opened but not read yet, and the one whose reads fail. Listings are never nested here.
DIR* unread_folder = nullptr;
DIR* failing_folder = nullptr;

} // namespace

extern "C" {

DIR* __wrap_opendir(const char* name)
{
    DIR* const directory = __real_opendir(name);
    // The host may give the address of a closed one again.
    if (directory == failing_folder) {
        failing_folder = nullptr;
    }
    unread_folder = directory;
    return directory;
}

dirent* __wrap_readdir(DIR* directory)
{
    if (directory != nullptr && directory == unread_folder) {
        unread_folder = nullptr;
        // A listing counts from its first read, so a folder that is opened and never read is not
        // counted. The count is at least 1 here and never equals a `failing_listing` of 0.
        if (++faults.listings_begun == faults.failing_listing) {
            failing_folder = directory;
        }
    }
    // Further reads of the same listing fail as well, not just the first.
    if (directory != nullptr && directory == failing_folder) {
        errno = EIO;
        return nullptr;
    }
    return __real_readdir(directory);
}

int __wrap_fsync(int handle)
{
    if (faults.flush_error != 0) {
        errno = faults.flush_error;
        // Cleared at once, so that one flush fails and a second attempt reaches the host.
        faults.flush_error = 0;
        return -1;
    }
    return raiseAfter(hs_Flush, __real_fsync(handle));
}

int __wrap_renameat2(int old_folder, const char* old_name, int new_folder, const char* new_name, unsigned flags)
{
    // Renames without this flag go through even while the fault is armed, so a caller can fall
    // back on another way.
    if (faults.refuse_renames && (flags & RENAME_NOREPLACE) != 0) {
        ++faults.refused_renames;
        errno = EINVAL;
        return -1;
    }
    return __real_renameat2(old_folder, old_name, new_folder, new_name, flags);
}

int __wrap_open(const char* name, int flags, ...)
{
    mode_t mode = 0;
    if ((flags & (O_CREAT | O_TMPFILE)) != 0) {
        va_list arguments;
        va_start(arguments, flags);
        mode = va_arg(arguments, mode_t);
        va_end(arguments);
    }
    // The removal comes before the look at the failing places, which therefore sees the name as it
    // is afterwards.
    if (!faults.removed_at_open.empty() && faults.removed_at_open == name) {
        faults.removed_at_open.clear();
        unlink(name);
    }
    struct stat status;
    if (!faults.failing_places.empty() && stat(name, &status) == 0) {
        // Places with a good byte count of 0 or more open normally; their fault shows in
        // __wrap_read.
        if (const std::optional<off_t> good_bytes = findFailingPlace(status); good_bytes && *good_bytes < 0) {
            errno = EIO;
            return -1;
        }
    }
    const int handle = __real_open(name, flags, mode);
    return (flags & O_CREAT) != 0 ? raiseAfter(hs_Creation, handle) : handle;
}

int __wrap_rename(const char* old_name, const char* new_name)
{
    if (faults.rename_fails) {
        // The fault is used up and the host is not asked, so both names stay as they were.
        faults.rename_fails = false;
        errno = EIO;
        return -1;
    }
    return raiseAfter(hs_Rename, __real_rename(old_name, new_name));
}

ssize_t __wrap_write(int handle, const void* buffer, size_t size)
{
    struct stat status;
    // Output to a terminal or a pipe passes through and does not use up the fault.
    if (faults.file_write_fails && fstat(handle, &status) == 0 && S_ISREG(status.st_mode)) {
        faults.file_write_fails = false;
        errno = ENOSPC;
        return -1;
    }
    return __real_write(handle, buffer, size);
}

ssize_t __wrap_read(int handle, void* buffer, size_t size)
{
    const size_t readable = readableBytes(handle, size);
    // The good bytes come first as a short read, and the read after them fails. A read of 0 bytes
    // asks for nothing, so it is left to the host.
    if (readable == 0 && size != 0) {
        errno = EIO;
        return -1;
    }
    return __real_read(handle, buffer, readable);
}

} // extern "C"

HostFaults::HostFaults()
{
    // Two objects would share one state, and the end of the first would disarm the other. The
    // program stops here instead of letting a test run on with the wrong faults.
    if (is_armed) {
        std::fputs("HostFaults: only one at a time\n", stderr);
        std::abort();
    }
    is_armed = true;
    faults = {};
}

HostFaults::~HostFaults()
{
    faults = {};
    // This pointer is kept outside `faults`, so it needs its own reset, or a listing still open
    // would go on failing.
    failing_folder = nullptr;
    is_armed = false;
}

void HostFaults::failListing(int count)
{
    // Turns the relative count into an absolute one: after 3 listings, a `count` of 1 makes the
    // 4th fail.
    faults.failing_listing = faults.listings_begun + count;
}

int HostFaults::getListingCount() const
{
    return faults.listings_begun;
}

void HostFaults::failNextFlush(int error)
{
    faults.flush_error = error;
}

void HostFaults::raiseAfterNext(HostStep step, int signal)
{
    faults.raising_step = step;
    faults.raised_signal = signal;
}

void HostFaults::refuseRenamesWithoutReplacing()
{
    faults.refuse_renames = true;
}

int HostFaults::getRefusedRenameCount() const
{
    return faults.refused_renames;
}

void HostFaults::removeAtNextOpen(const std::string& host_name)
{
    faults.removed_at_open = host_name;
}

void HostFaults::failReadsOf(const std::string& host_name, long good_bytes)
{
    struct stat status;
    // The file must exist already, because it is remembered by device and inode and not by name.
    // It thus keeps failing after a rename, while a new file under the old name does not. A second
    // call replaces the first.
    if (stat(host_name.c_str(), &status) != 0) {
        std::perror(host_name.c_str());
        std::abort();
    }
    faults.failing_device = status.st_dev;
    faults.failing_inode = status.st_ino;
    faults.good_bytes = good_bytes;
}

void HostFaults::failNextRename()
{
    faults.rename_fails = true;
}

void HostFaults::failNextFileWrite()
{
    faults.file_write_fails = true;
}

bool HostFaults::hasWaitingFault() const
{
    // Each of these is cleared by the call that it makes fail, so a test can check that its fault
    // was really met.
    return faults.flush_error != 0 || faults.rename_fails || faults.file_write_fails;
}

void HostFaults::failOpensAt(const std::string& host_name)
{
    // Shares its map with failReadsAt, so for the same name the later call of the two replaces the
    // earlier.
    faults.failing_places[host_name] = -1;
}

void HostFaults::failReadsAt(const std::string& host_name, long good_bytes)
{
    faults.failing_places[host_name] = good_bytes;
}

void HostFaults::stopFailingAt(const std::string& host_name)
{
    faults.failing_places.erase(host_name);
}
