#include "support/host-faults.h"

#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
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
int __real_renameat2(int old_folder, const char* old_name, int new_folder, const char* new_name, unsigned flags);
ssize_t __real_read(int handle, void* buffer, size_t size);
int __real_open(const char* name, int flags, ...);
int __real_rename(const char* old_name, const char* new_name);
}

namespace {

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
    /// The file whose reads fail, by its device and inode; none while `good_bytes` is negative.
    dev_t failing_device = 0;
    ino_t failing_inode = 0;
    off_t good_bytes = -1;
};

Faults faults;
bool is_armed = false;

/// Passes on the result of a step, after the signal that is to follow it.
int raiseAfter(HostStep step, int result)
{
    if (faults.raising_step == step && result >= 0) {
        faults.raising_step.reset();
        const int error = errno;
        std::raise(faults.raised_signal);
        errno = error;
    }
    return result;
}

/// How many of `size` bytes a read at the handle's position gives before it fails; all of them for another file.
size_t readableBytes(int handle, size_t size)
{
    struct stat status;
    if (faults.good_bytes < 0 || fstat(handle, &status) != 0 || status.st_dev != faults.failing_device
        || status.st_ino != faults.failing_inode) {
        return size;
    }
    const off_t position = lseek(handle, 0, SEEK_CUR);
    return position < faults.good_bytes ? std::min(size, static_cast<size_t>(faults.good_bytes - position)) : 0;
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
        if (++faults.listings_begun == faults.failing_listing) {
            failing_folder = directory;
        }
    }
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
        faults.flush_error = 0;
        return -1;
    }
    return raiseAfter(hs_Flush, __real_fsync(handle));
}

int __wrap_renameat2(int old_folder, const char* old_name, int new_folder, const char* new_name, unsigned flags)
{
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
    if (!faults.removed_at_open.empty() && faults.removed_at_open == name) {
        faults.removed_at_open.clear();
        unlink(name);
    }
    const int handle = __real_open(name, flags, mode);
    return (flags & O_CREAT) != 0 ? raiseAfter(hs_Creation, handle) : handle;
}

int __wrap_rename(const char* old_name, const char* new_name)
{
    return raiseAfter(hs_Rename, __real_rename(old_name, new_name));
}

ssize_t __wrap_read(int handle, void* buffer, size_t size)
{
    const size_t readable = readableBytes(handle, size);
    if (readable == 0 && size != 0) {
        errno = EIO;
        return -1;
    }
    return __real_read(handle, buffer, readable);
}

} // extern "C"

HostFaults::HostFaults()
{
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
    failing_folder = nullptr;
    is_armed = false;
}

void HostFaults::failListing(int count)
{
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
    if (stat(host_name.c_str(), &status) != 0) {
        std::perror(host_name.c_str());
        std::abort();
    }
    faults.failing_device = status.st_dev;
    faults.failing_inode = status.st_ino;
    faults.good_bytes = good_bytes;
}
