#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

class UITimer;

constexpr int TICK_MILLISECONDS = 20;

/// The ticks counted so far.
int getTickCounter();

/// The ticks that got no event of their own because the last one was still waiting.
int getTickOverruns();

/// Counts a tick, and queues a tick event unless one is waiting. The tick timer's thread calls it.
uint32_t tickTimerCallback(uint32_t interval, void* parameter);

/// The ticks since the last call, for a tick event. The first call gives 1, as does the first after resetTickBase().
int takeElapsedTicks();
void resetTickBase();

/// A timer that calls back every so many milliseconds for as long as the callback returns them. Throws
/// InitException.
std::unique_ptr<UITimer> startTimer(int milliseconds, uint32_t (*callback)(uint32_t, void*), void* parameter);

/// Counts intervals on a timer of its own.
class UIIntervalCounter {
public:
    /// Throws InitException.
    explicit UIIntervalCounter(int milliseconds);
    UIIntervalCounter(const UIIntervalCounter&) = delete;
    UIIntervalCounter& operator=(const UIIntervalCounter&) = delete;
    ~UIIntervalCounter();

    int get() const { return counter; }
    void set(int value) { counter = value; }

    /// Lets SDL gather events until the count is reached. Returns at once after stop().
    void waitFor(int value) const;

    void stop();

private:
    std::atomic<int> counter = 0;
    std::unique_ptr<UITimer> timer;
};
