#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

/// Unwinds a program or a script that cannot go on. It is no std::exception, so that the program does not catch it.
struct TurnsAborted {};

/// Lets a program, on the caller's thread, and a script, on a thread of its own, take turns. They never run at the
/// same time, so they need no locks for what they share.
class Turns {
public:
    explicit Turns(const std::function<void()>& script) : thread([this, &script] { runScript(script); }) {}

    /// For the program, when it has ended: lets the script run to its end. It must be called.
    void finish();

    /// For the program: lets the script run until it yields (true) or ends (false).
    bool yieldToScript();

    /// For the script: lets the program run until it yields or ends.
    void yieldToProgram() { handOver(false); }

    bool isScriptThread() const { return std::this_thread::get_id() == thread.get_id(); }
    bool hasProgramEnded() const { return program_ended; }

private:
    void runScript(const std::function<void()>& script);
    void setTurn(bool to_script);
    void awaitTurn(bool of_script);
    void handOver(bool to_script);

    std::mutex mutex;
    std::condition_variable turn_changed;
    bool scripts_turn = false;
    bool script_ended = false;
    bool program_ended = false;
    std::thread thread; ///< The last member, since it starts to use the others at once.
};
