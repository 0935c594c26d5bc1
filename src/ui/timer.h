#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

/// A timer as SDL's timers are, on a thread of its own: the callback runs first after the interval, then after each
/// interval that it returns, until it returns 0 or the timer is destroyed. SDL 1.2's own timer thread wakes every
/// millisecond for as long as its timer subsystem runs, which alone keeps a waiting program above 2% of a core; this
/// one sleeps until a call is due. The thread takes no signal from outside.
class UITimer {
public:
    using Callback = uint32_t (*)(uint32_t interval, void* parameter);

    /// Throws InitException with "Unable to start timer: " and the reason when there is no thread to be had.
    UITimer(uint32_t milliseconds, Callback callback, void* parameter);
    UITimer(const UITimer&) = delete;
    UITimer& operator=(const UITimer&) = delete;

    /// Waits for a call that is under way; no call begins afterwards. Not from within the callback.
    ~UITimer();

private:
    void run(uint32_t milliseconds, Callback callback, void* parameter);

    std::mutex mutex;
    std::condition_variable stop_requested;
    bool stopping = false;
    std::thread thread;
};
