/*
 * Builds a Landlock rule set that handles the changing of files, allows it beneath one folder and
 * then binds the process to it. Rights that a rule set handles are denied wherever no rule grants
 * them; reading is not among them and so stays free.
 */
#include "monkey/write-fence.h"

#include <cstdint>

#include <fcntl.h>
#include <linux/landlock.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// Older headers lack the rights of newer kernels.
#ifndef LANDLOCK_ACCESS_FS_TRUNCATE
#define LANDLOCK_ACCESS_FS_TRUNCATE (1ULL << 14)
#endif

constexpr int ABI_WITH_REFER = 2;
constexpr int ABI_WITH_TRUNCATE = 3;

constexpr uint64_t CHANGES = LANDLOCK_ACCESS_FS_WRITE_FILE | LANDLOCK_ACCESS_FS_REMOVE_DIR
                             | LANDLOCK_ACCESS_FS_REMOVE_FILE | LANDLOCK_ACCESS_FS_MAKE_CHAR
                             | LANDLOCK_ACCESS_FS_MAKE_DIR | LANDLOCK_ACCESS_FS_MAKE_REG | LANDLOCK_ACCESS_FS_MAKE_SOCK
                             | LANDLOCK_ACCESS_FS_MAKE_FIFO | LANDLOCK_ACCESS_FS_MAKE_BLOCK
                             | LANDLOCK_ACCESS_FS_MAKE_SYM;

/// The rights that this kernel knows, so that all of them are denied outside.
uint64_t getChanges(int abi)
{
    // The kernel refuses a rule set with rights that it does not know, so the newer ones are added
    // by ABI version: version 2 adds REFER, version 3 also TRUNCATE.
    return CHANGES | (abi >= ABI_WITH_REFER ? LANDLOCK_ACCESS_FS_REFER : 0)
           | (abi >= ABI_WITH_TRUNCATE ? LANDLOCK_ACCESS_FS_TRUNCATE : 0);
}

/// Closes the descriptor when it goes.
class FileDescriptor {
public:
    explicit FileDescriptor(int number) : number(number) {}
    // A copy would close the same descriptor twice.
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor()
    {
        if (number >= 0) {
            close(number);
        }
    }
    int get() const { return number; }

private:
    int number;
};

} // namespace

bool fenceWritesInto(const std::string& folder)
{
    // With this flag the call creates nothing and returns the ABI version, or a negative number
    // without Landlock.
    const int abi = static_cast<int>(syscall(SYS_landlock_create_ruleset, nullptr, 0, LANDLOCK_CREATE_RULESET_VERSION));
    if (abi < 1) {
        return false;
    }
    const uint64_t changes = getChanges(abi);

    landlock_ruleset_attr ruleset{};
    ruleset.handled_access_fs = changes;
    const FileDescriptor rules(static_cast<int>(syscall(SYS_landlock_create_ruleset, &ruleset, sizeof(ruleset), 0)));
    const FileDescriptor inside(open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (rules.get() < 0 || inside.get() < 0) {
        return false;
    }

    landlock_path_beneath_attr allowed{};
    allowed.allowed_access = changes;
    allowed.parent_fd = inside.get();
    // The order matters: the rule must be in the set before it is enforced, and an unprivileged
    // process must give up new privileges before the kernel lets it restrict itself.
    return syscall(SYS_landlock_add_rule, rules.get(), LANDLOCK_RULE_PATH_BENEATH, &allowed, 0) == 0
           && prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && syscall(SYS_landlock_restrict_self, rules.get(), 0) == 0;
}
