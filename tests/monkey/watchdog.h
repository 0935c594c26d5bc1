#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

/// Ends a process whose program has stopped asking for input. A counter that does not move for `patience` first gets
/// an Escape into SDL's queue, as an impatient user would press it, in case the program is busy with something that
/// only a key stops. If it does not move for as long again, the watchdog reports a hang and ends the process with
/// HANG_STATUS.
class Watchdog {
public:
    Watchdog(const std::atomic<uint64_t>& progress, std::chrono::seconds patience);
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;
    ~Watchdog();

    static constexpr int HANG_STATUS = 4;

private:
    void watch();

    const std::atomic<uint64_t>& progress;
    const std::chrono::seconds patience;
    std::mutex mutex;
    std::condition_variable stopped;
    bool stopping = false;
    std::thread thread;
};
