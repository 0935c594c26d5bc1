/*
 * Watches the progress counter from a thread of its own, which wakes once per patience interval
 * and compares the counter with its last value. The destructor sets the flag under the mutex,
 * wakes the thread and joins it.
 */
#include "monkey/watchdog.h"

#include "support/ui/sdl-events.h"
#include "ui/keys.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

// The thread is declared last in the class, so the mutex, condition and flag exist before watch()
// uses them.
Watchdog::Watchdog(const std::atomic<uint64_t>& progress, std::chrono::seconds patience)
    : progress(progress), patience(patience), thread([this] { watch(); })
{}

Watchdog::~Watchdog()
{
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    stopped.notify_one();
    thread.join();
}

void Watchdog::watch()
{
    std::unique_lock lock(mutex);
    uint64_t last = progress;
    bool nudged = false;
    while (!stopped.wait_for(lock, patience, [this] { return stopping; })) {
        const uint64_t now = progress;
        if (now != last) {
            last = now;
            nudged = false;
        } else if (!nudged) {
            // SDL's queue takes events from any thread. A full one is no reason to wait less.
            try {
                pushSdlKeyDown(key_Escape, 0, 0);
            } catch (const std::exception&) {
            }
            nudged = true;
        } else {
            std::fprintf(stderr, "The program has asked for no input for %lld seconds, even after an Escape\n",
                         static_cast<long long>(patience.count()) * 2);
            std::fflush(stderr);
            std::_Exit(HANG_STATUS);
        }
    }
}
