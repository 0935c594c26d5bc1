#pragma once

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

// The host's calls made to fail as a failing disk or share makes them fail. A test program that links
// `test_host_faults` is linked so that every call of them comes here first, and each passes through to the host until a
// test arms a fault.

/// The steps of a save, for HostFaults::raiseAfterNext.
enum HostStep {
    hs_Creation, ///< An open that creates a file.
    hs_Flush,
    hs_Rename, ///< A rename that may replace its target.
};

/// Arms faults for as long as it lives; none is armed before it or after it. Only one may exist at a time.
class HostFaults {
public:
    HostFaults();
    HostFaults(const HostFaults&) = delete;
    HostFaults& operator=(const HostFaults&) = delete;
    ~HostFaults();

    /// The listing of a folder that begins `count` listings from now (1: the next one) fails with EIO at its first
    /// read, as a share's does that fails for a moment.
    void failListing(int count);

    /// The listings of folders begun since this object was made.
    int getListingCount() const;

    /// The next flush of a file to its disk fails: with EIO as a failing disk's does, or with EINVAL as on a file
    /// system that has nothing to flush.
    void failNextFlush(int error = EIO);

    /// Raises the signal as soon as the next step of this kind is done, as if it came from outside just then.
    void raiseAfterNext(HostStep step, int signal);

    /// Every rename that must not replace its target is refused with EINVAL, as on a file system that cannot check
    /// and rename in one go (NFS among them).
    void refuseRenamesWithoutReplacing();

    /// The renames refused so far.
    int getRefusedRenameCount() const;

    /// The file is removed at the next open of this name, just before it opens: as when another program removes it
    /// between a look at the name and its open.
    void removeAtNextOpen(const std::string& host_name);

    /// The next rename fails with EIO, as on a share that fails for a moment.
    void failNextRename();

    /// The next write into a regular file fails with ENOSPC, as on a full disk.
    void failNextFileWrite();

    /// Whether a fault armed for the next call of its kind is still waiting for it.
    bool hasWaitingFault() const;

    /// Until stopFailingAt, every open of what is at the host name by then fails with EIO, as a share's does that
    /// fails, or every read of it gives its first `good_bytes` and then fails with EIO, as a bad sector does. A file
    /// that replaces it there fails alike.
    void failOpensAt(const std::string& host_name);
    void failReadsAt(const std::string& host_name, long good_bytes);
    void stopFailingAt(const std::string& host_name);

    /// Every read of the file, by any name and through any handle, gives its first `good_bytes` and then fails with
    /// EIO, as a bad sector does.
    void failReadsOf(const std::string& host_name, long good_bytes);
};

/// What `answer` gives with nothing failing, and then with each listing that it begins failing once, in turn: the
/// plain answer comes first. At least `count` listings are tried, where it begins fewer.
template <typename Answer>
std::vector<std::string> answerWhileEachListingFails(const Answer& answer, int count = 0)
{
    std::vector<std::string> answers;
    {
        const HostFaults faults;
        answers.push_back(answer());
        count = std::max(count, faults.getListingCount());
    }
    for (int listing = 1; listing <= count; ++listing) {
        HostFaults faults;
        faults.failListing(listing);
        answers.push_back(answer());
    }
    return answers;
}
