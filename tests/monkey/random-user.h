#pragma once

#include "gfx/geometry.h"

#include <atomic>
#include <cstdint>
#include <random>
#include <set>
#include <string>

/// Somebody who presses keys and clicks at random, and gives the program its time in ticks. Installed as the input
/// hook, it acts whenever the program finds no input. Only its own ticks move the program's clock, so that a seed
/// replays the same run.
///
/// After its budget of actions it tries to leave, mostly with Escape and quit keys. A program that it cannot leave in
/// MAX_LEAVING_ACTIONS ends the process with STUCK_STATUS.
class RandomUser {
public:
    RandomUser(uint64_t seed, int actions);
    RandomUser(const RandomUser&) = delete;
    RandomUser& operator=(const RandomUser&) = delete;
    ~RandomUser();

    int getActions() const { return actions_done; }
    int getTicks() const { return ticks_done; }

    /// The windows that it has met on top: their class, and their title if they have one.
    const std::set<std::string>& getScreens() const { return screens; }

    /// Counts every call of the hook. Another thread reads it to tell a program that hangs.
    const std::atomic<uint64_t>& getProgress() const { return progress; }

    static constexpr int MAX_LEAVING_ACTIONS = 500;

    /// The exit status of a process whose program could not be left.
    static constexpr int STUCK_STATUS = 3;

private:
    static bool onInputWanted(bool poll);
    bool act(bool poll);
    void actFreely();
    void tryToLeave();

    bool chance(int percent);
    int pick(int count);

    void pressKey(int key);
    void pressRandomKey();
    void typeCharacter();
    void clickWidget();
    void click(GfxPoint point, int button, int times);
    void drag();
    void wheel();
    void giveTicks();
    GfxPoint randomPoint(const GfxRect& area);
    GfxRect getTopArea() const;
    void noteScreen();

    std::mt19937_64 random;
    GfxPoint pointer;
    int actions_left;
    int actions_done = 0;
    int ticks_done = 0;
    int leaving_actions = 0;
    int ticks_pending = 0;
    bool timer_stopped = false;
    std::set<std::string> screens;
    const void* last_top = nullptr;
    std::atomic<uint64_t> progress = 0;
};
