/*
 * Links handlers into a signal's list and keeps each connection's pointer in step with its
 * handler's life. A node's `prev` is the address of the pointer that leads to it, either the list
 * head or the previous node's `next`, so unlinking needs no special case for the first node.
 */
#include "tolvek/signal.h"

#include "tolvek/assert.h"

#include <utility>

SignalHandler::SignalHandler(SignalHandler** head) : prev(head), next(*head)
{
    if (next) {
        next->prev = &next;
    }
    *head = this;
}

SignalHandler::~SignalHandler()
{
    ASSERT(prev);
    ASSERT(*prev == this);
    if (next) {
        ASSERT(next->prev == &next);
        next->prev = prev;
    }
    *prev = next;
    // Nulling the connection's pointer keeps it from deleting this node again; the assertion after
    // the delete in the assignment relies on it.
    if (backlink) {
        ASSERT(*backlink == this);
        *backlink = nullptr;
    }
}

SignalConnection::SignalConnection(SignalHandler* new_handler)
{
    *this = new_handler;
}

SignalConnection::SignalConnection(SignalConnection&& other) noexcept : SignalConnection(other.release()) {}

SignalConnection::~SignalConnection()
{
    delete handler;
}

SignalConnection& SignalConnection::operator=(SignalHandler* new_handler)
{
    if (new_handler == handler) {
        return *this;
    }
    delete handler;
    ASSERT(handler == 0); // NOLINT(modernize-use-nullptr): the failure reports these words
    handler = new_handler;
    if (handler) {
        ASSERT(handler->backlink == 0); // NOLINT(modernize-use-nullptr): the failure reports these words
        handler->backlink = &handler;
    }
    return *this;
}

SignalConnection& SignalConnection::operator=(SignalConnection&& other) noexcept
{
    return *this = other.release();
}

SignalHandler* SignalConnection::release()
{
    // The node must forget this connection before another takes it, since the assignment asserts a
    // null `backlink`.
    if (handler) {
        handler->backlink = nullptr;
    }
    return std::exchange(handler, nullptr);
}
