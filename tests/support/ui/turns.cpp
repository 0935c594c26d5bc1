/*
 * Lets the program and a script on a thread of its own run strictly in turns. `scripts_turn`,
 * guarded by the mutex, says who may run, and the other side sleeps until it changes.
 */
#include "support/ui/turns.h"

#include <gtest/gtest.h>

void Turns::finish()
{
    program_ended = true;
    // The script must have ended before the join, which would otherwise wait for a thread that
    // awaits its turn.
    while (yieldToScript()) {
    }
    thread.join();
}

bool Turns::yieldToScript()
{
    if (!script_ended) {
        handOver(true);
    }
    return !script_ended;
}

void Turns::runScript(const std::function<void()>& script)
{
    awaitTurn(true);
    try {
        script();
    } catch (const TurnsAborted&) {
        // Whoever threw it has reported the failure.
    } catch (const std::exception& exception) {
        ADD_FAILURE() << "The script has thrown: " << exception.what();
    }
    // Set before the turn goes back, so that yieldToScript sees it and never waits for a finished
    // script.
    script_ended = true;
    setTurn(false);
}

void Turns::setTurn(bool to_script)
{
    const std::lock_guard lock(mutex);
    scripts_turn = to_script;
    turn_changed.notify_all();
}

void Turns::awaitTurn(bool of_script)
{
    std::unique_lock lock(mutex);
    turn_changed.wait(lock, [&] { return scripts_turn == of_script; });
}

void Turns::handOver(bool to_script)
{
    setTurn(to_script);
    awaitTurn(!to_script);
}
