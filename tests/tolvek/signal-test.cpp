/*
 * Raises signals and checks which handlers run, in what order and for how long they stay
 * connected. The fixture's handlers append a letter to calls, and raise() returns the letters of
 * one round. A SignalConnection disconnects its handler when it is reassigned or destroyed, while
 * a handler without one stays with the signal.
 */
#include "tolvek/signal.h"

#include "support/base/internal-error.h"
#include "tolvek/string.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace {

class SignalTest : public testing::Test {
protected:
    // A caller may drop the result; the handler then stays connected as long as the signal lives.
    SignalHandler* addLetter(char letter)
    {
        return signal.add([this, letter] { calls += letter; });
    }

    simple_string raise()
    {
        calls.clear();
        signal.raise();
        return calls;
    }

    Signal0 signal;
    simple_string calls;
};

using SignalDeathTest = SignalTest;

} // namespace

TEST_F(SignalTest, CallsNewestFirstWhileConnected)
{
    EXPECT_EQ(raise(), "");
    SignalConnection a = addLetter('a');
    SignalHandler* handler = addLetter('b');
    SignalConnection b = handler;
    addLetter('c');
    // Assigning the handler that it already owns must not disconnect it.
    b = handler;
    EXPECT_EQ(raise(), "cba");

    b = addLetter('d');
    EXPECT_EQ(raise(), "dca");
    b = nullptr;
    EXPECT_EQ(raise(), "ca");
    {
        // The connection changes hands without a break. Its end in this block removes 'a',
        // although the variable a lives on.
        const SignalConnection moved = std::move(a);
        EXPECT_EQ(raise(), "ca");
    }
    EXPECT_EQ(raise(), "c");
}

TEST_F(SignalTest, SignalMayDieFirst)
{
    auto short_lived = std::make_unique<Signal0>();
    std::vector<SignalConnection> connections;
    connections.reserve(3);
    for (int i = 0; i < 3; ++i) {
        connections.emplace_back(short_lived->add([] {}));
    }
    EXPECT_TRUE(connections.front().isConnected());
    // The connections outlive their signal, so its destructor must mark them as disconnected.
    short_lived.reset();
    for (const SignalConnection& connection : connections) {
        EXPECT_FALSE(connection.isConnected());
    }
}

TEST_F(SignalTest, HandlerMayAddOthersAndRemoveItself)
{
    addLetter('a');
    SignalConnection once;
    // The new 'n' must not run in the round that adds it, so the first raise gives "a". The second
    // finds 'n' as the newest and 'once' gone.
    once = signal.add([&] {
        addLetter('n');
        once = nullptr;
    });
    EXPECT_EQ(raise(), "a");
    EXPECT_EQ(raise(), "na");
}

TEST_F(SignalTest, ExceptionEndsTheRaise)
{
    addLetter('a');
    // Being the newest, this handler runs first, and 'a' is never reached.
    signal.add([] { throw std::runtime_error("stop"); });
    EXPECT_THROW(raise(), std::runtime_error);
    EXPECT_EQ(calls, "");
}

TEST_F(SignalTest, MethodsGetTheirOwnCopyOrNoArguments)
{
    struct Listener {
        virtual ~Listener() = default;
        virtual void refresh() { seen += "base"; }
        // It changes its own copy, so the second call still gets "x" and not "x!".
        void take(simple_string text) { seen += text.append("!"); }
        simple_string seen;
    };
    struct Derived : Listener {
        void refresh() override { seen += "derived"; }
    } listener;

    Signal1<simple_string> changed;
    changed.add(&listener, &Listener::refresh);
    changed.add(&listener, &Listener::take);
    changed.add(&listener, &Listener::take);
    changed.raise("x");
    EXPECT_EQ(listener.seen, "x!x!derived");
}

TEST_F(SignalDeathTest, HandlerHasOneConnection)
{
    SignalHandler* handler = addLetter('a');
    const SignalConnection owner = handler;
    // A handler has room for one backlink, so a second owner is refused.
    EXPECT_INTERNAL_ERROR(SignalConnection(handler), "handler->backlink == 0");
}
