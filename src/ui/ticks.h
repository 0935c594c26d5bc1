#pragma once

#include <atomic>
#include <cstdint>

struct _SDL_TimerID; // NOLINT(bugprone-reserved-identifier): SDL's own name for its timer handle

constexpr int TICK_MILLISECONDS = 20;

/// The ticks counted so far.
int getTickCounter();

/// The ticks that got no event of their own because the last one was still waiting.
int getTickOverruns();

/// Counts a tick, and queues a tick event unless one is waiting. SDL's timer thread calls it.
uint32_t tickTimerCallback(uint32_t interval, void* parameter);

/// The ticks since the last call, for a tick event. The first call gives 1, as does the first after resetTickBase().
int takeElapsedTicks();
void resetTickBase();

/// SDL_AddTimer that throws InitException.
_SDL_TimerID* startTimer(int milliseconds, uint32_t (*callback)(uint32_t, void*), void* parameter);

/// Counts intervals on a timer of its own. SDL's timer subsystem must be running.
class UIIntervalCounter {
public:
    /// Throws InitException.
    explicit UIIntervalCounter(int milliseconds);
    UIIntervalCounter(const UIIntervalCounter&) = delete;
    UIIntervalCounter& operator=(const UIIntervalCounter&) = delete;
    ~UIIntervalCounter() { stop(); }

    int get() const { return counter; }
    void set(int value) { counter = value; }

    /// Lets SDL gather events until the count is reached. Returns at once after stop().
    void waitFor(int value) const;

    void stop();

private:
    std::atomic<int> counter = 0;
    _SDL_TimerID* timer;
};
