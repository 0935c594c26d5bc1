#include "arch/host/files.h"

#include "arch/host/unfinished-files.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The user's umask narrows these.
constexpr mode_t NEW_FILE_MODE = 0666;
constexpr mode_t NEW_DIRECTORY_MODE = 0777;
constexpr mode_t PERMISSION_BITS = 0777;

/// As many links in a row as the host follows before it gives up with ELOOP.
constexpr int MAX_LINKS = 40;

template <typename Call>
auto retryInterrupted(Call call)
{
    auto result = call();
    while (result < 0 && errno == EINTR) {
        result = call();
    }
    return result;
}

/// Repeats `step(bytes done)` until all bytes are done or it makes no progress.
template <typename Step>
std::int64_t transferAll(std::size_t size, Step step)
{
    std::size_t done = 0;
    while (done < size) {
        const ssize_t count = retryInterrupted([&] { return step(done); });
        if (count < 0) {
            return -1;
        }
        if (count == 0) {
            break;
        }
        done += static_cast<std::size_t>(count);
    }
    return static_cast<std::int64_t>(done);
}

bool existsExactly(const std::string& name)
{
    struct stat status;
    return lstat(name.c_str(), &status) == 0;
}

std::optional<std::vector<std::string>> listExactly(const std::string& name)
{
    std::vector<std::string> names;
    int error = 0;
    {
        const auto close = [](DIR* open_directory) { closedir(open_directory); };
        const std::unique_ptr<DIR, decltype(close)> directory(opendir(name.c_str()));
        if (!directory) {
            return std::nullopt;
        }
        errno = 0;
        while (const dirent* entry = readdir(directory.get())) {
            const std::string entry_name = entry->d_name;
            if (entry_name != "." && entry_name != "..") {
                names.push_back(entry_name);
            }
            errno = 0;
        }
        error = errno;
    }
    // Closing must not hide why the listing failed.
    errno = error;
    return error == 0 ? std::optional(std::move(names)) : std::nullopt;
}

/// Whether a listing failed for `error` because the folder itself is not there. Some failures (EMFILE) come before the
/// host looks at the name at all, so then the folder is asked once more.
bool isMissingFolder(const std::string& folder, int error)
{
    struct stat status;
    return error == ENOENT || error == ENOTDIR
           || (stat(folder.c_str(), &status) != 0 && (errno == ENOENT || errno == ENOTDIR));
}

/// Up to and including the last slash.
std::string directoryPrefix(const std::string& name)
{
    return name.substr(0, name.rfind('/') + 1);
}

std::string lastComponent(const std::string& name)
{
    return name.substr(name.rfind('/') + 1);
}

/// A component of nothing but dots keeps them.
std::string withoutTrailingDots(const std::string& component)
{
    const std::size_t last = component.find_last_not_of('.');
    return last == std::string::npos ? component : component.substr(0, last + 1);
}

/// A name as the host spells it, or why it cannot be looked up.
struct Spelling {
    std::string name;
    int error = 0; ///< Not 0 where a folder on the way is there but cannot be listed.
};

/// The component as the folder spells it. Where the folder is there but cannot be listed and the exact spelling is not
/// there, a match can be neither found nor ruled out, and the listing's reason is the answer.
Spelling matchComponent(const std::string& prefix, const std::string& component)
{
    if (component.empty() || existsExactly(prefix + component)) {
        return {component};
    }
    std::string plain = withoutTrailingDots(component);
    if (existsExactly(prefix + plain)) {
        return {plain};
    }
    // Not "prefix/.": that would need the right to search a folder that may only be read.
    const std::string folder = prefix.empty() ? "." : prefix;
    std::optional<std::vector<std::string>> names = listExactly(folder);
    if (!names) {
        // In a folder that is not there, every name is missing.
        const int error = errno;
        return isMissingFolder(folder, error) ? Spelling{plain} : Spelling{"", error};
    }
    std::erase_if(*names, [&](const std::string& name) { return strcasecmp(name.c_str(), plain.c_str()) != 0; });

    // The smallest, so that the choice among several does not depend on the order of the listing.
    return {names->empty() ? plain : *std::min_element(names->begin(), names->end())};
}

/// The name as the host spells it, as far as it exists. A name that cannot be looked up, for a folder on its way that
/// cannot be listed, has no spelling: whatever is done with the name as it stands could miss or duplicate the file that
/// is meant.
Spelling resolve(const std::string& name)
{
    // The host would stop at a 0 byte and take another file. No file has the empty name.
    if (name.find('\0') != std::string::npos) {
        return {""};
    }
    if (name.size() >= PATH_MAX || existsExactly(name)) {
        return {name};
    }
    Spelling result;
    std::size_t start = 0;
    for (std::size_t slash;; start = slash + 1) {
        slash = name.find('/', start);
        const Spelling component = matchComponent(result.name, name.substr(start, slash - start));
        if (component.error != 0) {
            return component;
        }
        result.name += component.name;
        if (slash == std::string::npos) {
            return result;
        }
        result.name += '/';
    }
}

/// For the calls that leave the reason in errno.
std::optional<std::string> resolveOrFail(const std::string& name)
{
    Spelling spelling = resolve(name);
    if (spelling.error != 0) {
        errno = spelling.error;
        return std::nullopt;
    }
    return std::move(spelling.name);
}

/// What a call with the name that the host spells so found, where it failed for `error`.
HostLookUp describeFailure(const std::string& name, int error)
{
    const bool is_missing = (error == ENOENT || error == ENOTDIR) && !existsExactly(name);
    return {is_missing ? hp_Missing : hp_Broken, name, {}, error};
}

/// What the name leads to, also where the last link leads to nothing yet. A circle of links stays as it is, and a look
/// at it gives the reason.
std::string followLinks(const std::string& name)
{
    char real_name[PATH_MAX];
    if (realpath(name.c_str(), real_name) != nullptr) {
        return real_name;
    }
    std::string target = name;
    // As many as the host follows, and one look more at where the last one leads.
    for (int links = 0; links <= MAX_LINKS; ++links) {
        const ssize_t length = readlink(target.c_str(), real_name, sizeof(real_name));
        if (length < 0 || static_cast<std::size_t>(length) == sizeof(real_name)) {
            return target;
        }
        const std::string next(real_name, static_cast<std::size_t>(length));
        target = next.starts_with('/') ? next : directoryPrefix(target) + next;
    }
    return name;
}

int openExactly(const std::string& name, int flags)
{
    // Without O_NONBLOCK, opening a FIFO waits for its other end. It means nothing to a regular file.
    return retryInterrupted(
        [&] { return open(name.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, NEW_FILE_MODE); });
}

HostFileInfo describe(const struct stat& status)
{
    return {S_ISREG(status.st_mode), S_ISDIR(status.st_mode), status.st_size};
}

/// As far as the user and the file system allow: the content matters more.
void copyPermissions(const struct stat& from, int handle)
{
    [[maybe_unused]] const int ignored = fchown(handle, from.st_uid, from.st_gid);
    fchmod(handle, from.st_mode & PERMISSION_BITS);
}

/// hostLookUp, but leaving errno as the failing call set it.
HostLookUp lookUp(const std::string& name)
{
    // A name that cannot be seen is no missing one: whoever asks would take another file in its place without a word.
    const Spelling spelling = resolve(name);
    if (spelling.error != 0) {
        return {hp_Broken, "", {}, spelling.error};
    }
    struct stat status;
    if (stat(spelling.name.c_str(), &status) == 0) {
        return {hp_Present, spelling.name, describe(status)};
    }
    return describeFailure(spelling.name, errno);
}

} // namespace

HostLookUp hostLookUp(const std::string& name)
{
    const int saved_error = errno;
    const HostLookUp look = lookUp(name);
    errno = saved_error;
    return look;
}

HostOpening hostOpen(const HostLookUp& look, HostAccess access)
{
    if (look.presence == hp_Broken || (look.presence == hp_Missing && access != ha_Create)) {
        return {-1, look};
    }
    const int flags = access == ha_Read ? O_RDONLY : access == ha_ReadWrite ? O_RDWR : O_RDWR | O_CREAT | O_TRUNC;
    const int saved_error = errno;
    HostOpening opening{openExactly(look.name, flags), look};
    if (opening.handle < 0) {
        opening.look = describeFailure(look.name, errno);
    }
    errno = saved_error;
    return opening;
}

void hostClose(int handle)
{
    close(handle);
}

std::int64_t hostRead(int handle, void* buffer, std::size_t size)
{
    char* const bytes = static_cast<char*>(buffer);
    return transferAll(size, [&](std::size_t done) { return read(handle, bytes + done, size - done); });
}

std::int64_t hostWrite(int handle, const void* buffer, std::size_t size)
{
    const char* const bytes = static_cast<const char*>(buffer);
    return transferAll(size, [&](std::size_t done) { return write(handle, bytes + done, size - done); });
}

bool hostSetPos(int handle, std::int64_t position)
{
    return lseek(handle, position, SEEK_SET) >= 0;
}

std::int64_t hostGetPos(int handle)
{
    return lseek(handle, 0, SEEK_CUR);
}

bool hostFlush(int handle)
{
    // EINVAL: this file system has nothing to flush.
    return retryInterrupted([&] { return fsync(handle); }) == 0 || errno == EINVAL;
}

std::optional<HostFileInfo> hostGetFileInfo(int handle)
{
    struct stat status;
    return fstat(handle, &status) == 0 ? std::optional(describe(status)) : std::nullopt;
}

std::optional<HostReplacement> hostCreateReplacement(const std::string& name)
{
    const std::optional<std::string> host_name = resolveOrFail(name);
    if (!host_name) {
        return std::nullopt;
    }
    HostReplacement replacement;
    replacement.target = followLinks(*host_name);

    struct stat old_file;
    const bool has_old_file = stat(replacement.target.c_str(), &old_file) == 0;
    if (has_old_file ? access(replacement.target.c_str(), W_OK) != 0 : errno != ENOENT) {
        return std::nullopt;
    }

    const std::string stem = directoryPrefix(replacement.target) + ".vantrel-" + std::to_string(getpid()) + "-";
    for (int attempt = 0; replacement.handle < 0; ++attempt) {
        replacement.name = stem + std::to_string(attempt);
        const UnfinishedFile file = createUnfinishedFile(
            replacement.name, [&] { return openExactly(replacement.name, O_RDWR | O_CREAT | O_EXCL); });
        if (file.handle < 0 && errno != EEXIST) {
            return std::nullopt;
        }
        replacement.handle = file.handle;
        replacement.entry = file.entry;
    }
    if (has_old_file) {
        copyPermissions(old_file, replacement.handle);
    }
    return replacement;
}

bool hostCommitReplacement(const HostReplacement& replacement)
{
    if (std::rename(replacement.name.c_str(), replacement.target.c_str()) != 0) {
        return false;
    }
    forgetUnfinishedFile({replacement.handle, replacement.entry});
    return true;
}

void hostDiscardReplacement(const HostReplacement& replacement)
{
    unlink(replacement.name.c_str());
    forgetUnfinishedFile({replacement.handle, replacement.entry});
}

std::optional<std::vector<std::string>> hostListDirectory(const std::string& name)
{
    const std::optional<std::string> host_name = resolveOrFail(name);
    return host_name ? listExactly(*host_name) : std::nullopt;
}

bool hostCanListDirectory(const std::string& name)
{
    const std::optional<std::string> host_name = resolveOrFail(name);
    if (!host_name) {
        return false;
    }
    DIR* const directory = opendir(host_name->c_str());
    if (directory == nullptr) {
        return false;
    }
    closedir(directory);
    return true;
}

bool hostCreateDirectory(const std::string& name)
{
    const std::optional<std::string> host_name = resolveOrFail(name);
    if (!host_name) {
        return false;
    }
    if (mkdir(host_name->c_str(), NEW_DIRECTORY_MODE) == 0) {
        return true;
    }
    // "File exists" would not say why no folder can be made there: something that is no folder is in the way, or a
    // link that leads nowhere, which the look at it explains.
    if (errno != EEXIST) {
        return false;
    }
    struct stat status;
    if (stat(host_name->c_str(), &status) == 0) {
        errno = S_ISDIR(status.st_mode) ? EEXIST : ENOTDIR;
    }
    return false;
}

bool hostErase(const std::string& name)
{
    const std::optional<std::string> host_name = resolveOrFail(name);
    return host_name && std::remove(host_name->c_str()) == 0;
}

bool hostRename(const std::string& old_name, const std::string& new_name)
{
    const std::optional<std::string> resolved_source = resolveOrFail(old_name);
    const std::optional<std::string> resolved_target = resolved_source ? resolveOrFail(new_name) : std::nullopt;
    if (!resolved_target) {
        return false;
    }
    const std::string& source = *resolved_source;
    std::string target = *resolved_target;
    if (target == source) {
        // Only the spelling changes.
        target = directoryPrefix(source) + withoutTrailingDots(lastComponent(new_name));
        if (target == source) {
            return existsExactly(source);
        }
    }
    if (renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    // Some file systems, NFS among them, cannot check and rename in one go.
    if (errno != EINVAL) {
        return false;
    }
    if (existsExactly(target)) {
        errno = EEXIST;
        return false;
    }
    return std::rename(source.c_str(), target.c_str()) == 0;
}
