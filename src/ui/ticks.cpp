/*
 * Counts ticks on a timer thread and lets the main thread ask how many have passed. At most one
 * tick event waits in SDL's queue, so a slow handler finds a larger elapsed count and not a
 * backlog.
 */
#include "ui/ticks.h"

#include "ui/timer.h"

#include <SDL.h>

namespace {

constexpr int NO_TICK = -1;

std::atomic<int> tick_counter = 0;
std::atomic<int> tick_overruns = 0;
int last_tick_delivered = NO_TICK;

uint32_t countInterval(uint32_t interval, void* counter)
{
    ++*static_cast<std::atomic<int>*>(counter);
    return interval;
}

} // namespace

int getTickCounter()
{
    return tick_counter;
}

int getTickOverruns()
{
    return tick_overruns;
}

uint32_t tickTimerCallback(uint32_t, void*)
{
    // Counted first, or the main thread could take the event and find that no tick has passed.
    ++tick_counter;

    SDL_Event event{};
    if (SDL_PeepEvents(&event, 1, SDL_PEEKEVENT, SDL_EVENTMASK(SDL_USEREVENT)) > 0) {
        ++tick_overruns;
    } else {
        event.type = SDL_USEREVENT;
        SDL_PushEvent(&event);
    }
    return TICK_MILLISECONDS;
}

int takeElapsedTicks()
{
    // Read once, so a tick counted meanwhile goes to the next call. From 10 to 13 gives 3.
    const int now = tick_counter;
    const int elapsed = last_tick_delivered < 0 ? 1 : now - last_tick_delivered;
    last_tick_delivered = now;
    return elapsed;
}

void resetTickBase()
{
    last_tick_delivered = NO_TICK;
}

std::unique_ptr<UITimer> startTimer(int milliseconds, uint32_t (*callback)(uint32_t, void*), void* parameter)
{
    return std::make_unique<UITimer>(milliseconds, callback, parameter);
}

UIIntervalCounter::UIIntervalCounter(int milliseconds) : timer(startTimer(milliseconds, countInterval, &counter)) {}

void UIIntervalCounter::waitFor(int value) const
{
    while (timer && counter < value) {
        SDL_PumpEvents();
        SDL_Delay(1);
    }
}

UIIntervalCounter::~UIIntervalCounter()
{
    stop();
}

void UIIntervalCounter::stop()
{
    // Destroying the timer joins its thread, so the counter no longer changes by itself
    // afterwards, but keeps its value.
    timer.reset();
}
