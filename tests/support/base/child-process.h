#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

/// Long enough for a loaded machine; only a failing test waits it out.
constexpr std::chrono::milliseconds PATIENCE = std::chrono::seconds(60);

/// Polls until the condition holds; false if it did not in time.
bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit = PATIENCE);

/// How a child differs from the test that starts it.
struct ChildOptions {
    std::map<std::string, std::string> variables = {};
    std::string working_directory = {};
    /// Standard descriptors (0, 1, 2) that it starts with closed; its output on one of them is not collected.
    std::vector<int> closed_streams = {};
    /// A user and group id to run as instead of root, so that permissions count; see CANNOT_BECOME_USER.
    std::optional<unsigned> user = std::nullopt;
};

/// Gives a child the folder `home` as its home, with its settings in `home`/.config and a runtime folder of its own,
/// `home`/.runtime, made here with mode 0700. Without one, the sound library below SDL would make a folder in TMPDIR
/// for a fresh home and leave it there, or reach the user's own sound server.
void giveOwnHome(ChildOptions& options, const std::string& home);

/// An id that no file of the tests' belongs to, for ChildOptions::user.
constexpr unsigned OTHER_USER = 4321;

/// The status of a child that may not become ChildOptions::user: the test is not run as root and should skip.
constexpr int CANNOT_BECOME_USER = 77;

/// What `body` gives, run in a child as `user` (as this process's user where it is none); nothing if the child may not
/// become that user. Whatever another user is to reach must be open to others, such as a TempDir after
/// TempDir::letOthersIn.
std::optional<std::string> outputOfChild(const std::function<std::string()>& body,
                                         std::optional<unsigned> user = OTHER_USER);

/// Whom a case about permissions runs as, for outputOfChild: root may read and list anything, so it needs another
/// user; any other user is held by the owner's bits of its own files. So such a case runs wherever the test does,
/// unless it rests on the bits for others, which only another user shows.
std::optional<unsigned> getRestrictedUser();

/// What `line` gives for each case, a line each: to compare the output of such a child with what it should be.
template <typename Cases, typename Line>
std::string linesOf(const Cases& cases, Line line)
{
    std::string lines;
    for (const auto& each : cases) {
        lines += line(each) + "\n";
    }
    return lines;
}

/// Another process, without input and with its output collected. It never outlives this object, nor the test program.
class ChildProcess {
public:
    /// Runs a program, which is looked for on the PATH. Its status is 127 if it cannot be started.
    explicit ChildProcess(const std::vector<std::string>& command, const ChildOptions& options = {});

    /// Runs a function in a copy of this process, which then ends with its result as the status, without clean-up.
    explicit ChildProcess(const std::function<int()>& body, const ChildOptions& options = {});

    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    bool isRunning();

    /// The exit status, or as in a shell 128 plus the signal that ended it; nothing if it is still running then.
    std::optional<int> wait(std::chrono::milliseconds limit = PATIENCE);

    void sendSignal(int number);

    /// What it has written so far.
    std::string standardOutput() const;
    std::string standardError() const;

private:
    int output_file;
    int error_file;
    int id = -1;
    std::optional<int> status;
};
