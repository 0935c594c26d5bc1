#include "arch/host/unfinished-files.h"

#include "arch/host/process.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <mutex>

#include <unistd.h>

namespace {

/// Saves run one at a time on the main thread; a writer that saves another file, or a save on another thread, adds one.
constexpr std::size_t MAX_UNFINISHED_FILES = 16;

/// Those whose default action ends the process and that come from outside it.
constexpr int TERMINATION_SIGNALS[] = {SIGHUP,  SIGINT,    SIGQUIT, SIGTERM, SIGPIPE, SIGALRM, SIGUSR1,
                                       SIGUSR2, SIGVTALRM, SIGPROF, SIGXCPU, SIGXFSZ, SIGPOLL, SIGPWR};
constexpr std::size_t NUM_TERMINATION_SIGNALS = std::size(TERMINATION_SIGNALS);

/// What the signal handler may find in an entry. It reads them while any thread may change them, so they are atomic;
/// the name is written before an entry becomes creating and stays until it is free again.
enum EntryState { es_Free, es_Taken, es_Creating, es_Made };

struct Entry {
    std::atomic<int> state{es_Free};
    char name[PATH_MAX];
};
static_assert(std::atomic<int>::is_always_lock_free, "a signal handler reads the states");

std::array<Entry, MAX_UNFINISHED_FILES> entries;

/// The handler is installed while any entry is in use; `guard` keeps the count and what it replaced.
std::mutex guard;
int entries_in_use = 0;
struct sigaction replaced_actions[NUM_TERMINATION_SIGNALS];
bool has_replaced[NUM_TERMINATION_SIGNALS] = {};

// Only calls that are safe in a signal handler. A file being made on another thread is waited for: it has these
// signals blocked for as long, and either it will exist or it will not.
extern "C" void removeUnfinishedFiles(int number)
{
    for (Entry& entry : entries) {
        int state = entry.state.load();
        while (state == es_Creating) {
            state = entry.state.load();
        }
        if (state == es_Made) {
            unlink(entry.name);
        }
    }
    // Blocked while the handler runs, it ends the process as soon as the handler returns, with its own status.
    std::signal(number, SIG_DFL);
    std::raise(number);
}

sigset_t getTerminationSignals()
{
    sigset_t signals;
    sigemptyset(&signals);
    for (const int number : TERMINATION_SIGNALS) {
        sigaddset(&signals, number);
    }
    return signals;
}

void installHandler()
{
    struct sigaction action {};
    action.sa_handler = removeUnfinishedFiles;
    action.sa_mask = getTerminationSignals();
    for (std::size_t n = 0; n < NUM_TERMINATION_SIGNALS; ++n) {
        // A signal that is ignored or handled does not end the process, and stays so.
        has_replaced[n] = sigaction(TERMINATION_SIGNALS[n], nullptr, &replaced_actions[n]) == 0
                          && (replaced_actions[n].sa_flags & SA_SIGINFO) == 0
                          && replaced_actions[n].sa_handler == SIG_DFL
                          && sigaction(TERMINATION_SIGNALS[n], &action, nullptr) == 0;
    }
}

void restoreHandlers()
{
    for (std::size_t n = 0; n < NUM_TERMINATION_SIGNALS; ++n) {
        if (has_replaced[n]) {
            sigaction(TERMINATION_SIGNALS[n], &replaced_actions[n], nullptr);
        }
    }
}

void beginUse()
{
    const std::lock_guard lock(guard);
    if (entries_in_use++ == 0) {
        installHandler();
    }
}

void endUse()
{
    const std::lock_guard lock(guard);
    if (--entries_in_use == 0) {
        restoreHandlers();
    }
}

/// A free entry, now taken; nothing where all are in use.
Entry* takeEntry()
{
    for (Entry& entry : entries) {
        int expected = es_Free;
        if (entry.state.compare_exchange_strong(expected, es_Taken)) {
            return &entry;
        }
    }
    return nullptr;
}

/// Runs `create` with the signals from outside blocked on this thread, so that none is taken here between the file's
/// creation and its record; a handler on another thread waits for it.
int createBlocked(Entry& entry, const std::function<int()>& create)
{
    int handle = -1;
    int error = 0;
    hostRunWithOutsideSignalsBlocked([&] {
        entry.state = es_Creating;
        handle = create();
        error = errno;
        entry.state = handle >= 0 ? es_Made : es_Taken;
    });
    errno = error;
    return handle;
}

} // namespace

UnfinishedFile createUnfinishedFile(const std::string& name, const std::function<int()>& create)
{
    if (name.size() >= PATH_MAX) {
        errno = ENAMETOOLONG;
        return {};
    }
    beginUse();
    Entry* const entry = takeEntry();
    if (entry == nullptr) {
        endUse();
        errno = EMFILE;
        return {};
    }
    std::memcpy(entry->name, name.c_str(), name.size() + 1);
    const int handle = createBlocked(*entry, create);
    const UnfinishedFile file{handle, static_cast<int>(entry - entries.data())};
    if (handle < 0) {
        const int error = errno;
        forgetUnfinishedFile(file);
        errno = error;
        return {};
    }
    return file;
}

void forgetUnfinishedFile(const UnfinishedFile& file)
{
    if (file.entry < 0) {
        return;
    }
    entries[static_cast<std::size_t>(file.entry)].state = es_Free;
    endUse();
}
