#include "ui/timer.h"

#include "arch/win32/environment.h"
#include "io/exceptions.h"
#include "util/translate.h"

#include <algorithm>
#include <chrono>
#include <system_error>

UITimer::UITimer(uint32_t milliseconds, Callback callback, void* parameter)
{
    try {
        // A signal taken on this thread would end the program from here, and the end would wait for this thread.
        startWithoutOutsideSignals(
            [&] { thread = std::thread(&UITimer::run, this, milliseconds, callback, parameter); });
    } catch (const std::system_error& error) {
        throw InitException(simple_string(translate("Unable to start timer: ")) + error.what());
    }
}

UITimer::~UITimer()
{
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    stop_requested.notify_one();
    thread.join();
}

void UITimer::run(uint32_t milliseconds, Callback callback, void* parameter)
{
    using Clock = std::chrono::steady_clock;
    auto due = Clock::now();
    std::unique_lock lock(mutex);
    while (milliseconds != 0) {
        due += std::chrono::milliseconds(milliseconds);
        // A call that is late (the machine slept, or the process was stopped) comes at once, and the count goes on
        // from there rather than catching up with a burst of calls.
        due = std::max(due, Clock::now());
        if (stop_requested.wait_until(lock, due, [this] { return stopping; })) {
            return;
        }
        lock.unlock();
        milliseconds = callback(milliseconds, parameter);
        lock.lock();
    }
}
