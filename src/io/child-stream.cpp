/*
 * Lets several streams share one parent by swapping its position. Reading, writing, seeking and
 * asking for the size or name go through activate(), which makes the active sibling save the
 * parent's position and then restores this child's own. The parent's active_child says whose
 * position it currently holds.
 */
#include "io/child-stream.h"

#include "tolvek/assert.h"

// Links the child in at the head of the parent's list. `prev_child` holds the address of whichever
// pointer leads here, so detach() needs no special case for the first child.
ChildStream::ChildStream(Stream& parent)
    : parent(&parent), next_child(parent.first_child), prev_child(&parent.first_child), saved_pos(parent.getPos())
{
    if (next_child != nullptr) {
        next_child->prev_child = &next_child;
    }
    parent.first_child = this;
}

ChildStream::~ChildStream()
{
    detach();
}

std::size_t ChildStream::read(void* buffer, std::size_t size)
{
    if (!activate()) {
        refuseReading();
    }
    return parent->read(buffer, size);
}

std::size_t ChildStream::write(const void* buffer, std::size_t size)
{
    if (!activate()) {
        refuseWriting();
    }
    return parent->write(buffer, size);
}

int ChildStream::getCapabilities()
{
    return parent != nullptr ? parent->getCapabilities() : 0;
}

void ChildStream::setPos(std::int32_t position)
{
    if (!activate()) {
        refuseSeeking();
    }
    parent->setPos(position);
}

std::int32_t ChildStream::getPos()
{
    return isActive() ? parent->getPos() : saved_pos;
}

std::int32_t ChildStream::getSize()
{
    return activate() ? parent->getSize() : -1;
}

simple_string ChildStream::getName()
{
    return activate() ? parent->getName() : simple_string("?");
}

Ptr<Stream> ChildStream::createChild()
{
    return parent != nullptr ? new ChildStream(*parent) : new ChildStream();
}

bool ChildStream::isActive() const
{
    return parent != nullptr && parent->active_child == this;
}

bool ChildStream::activate()
{
    if (parent == nullptr) {
        return false;
    }
    if (!isActive()) {
        if (parent->active_child != nullptr) {
            // Leaves no child active, so if the seek below throws, the sibling can later resume
            // from its saved position.
            parent->active_child->deactivate();
        }
        // In this order: a child whose seek is refused must not go on from its sibling's position.
        parent->setPos(saved_pos);
        parent->active_child = this;
    }
    return true;
}

void ChildStream::deactivate()
{
    saved_pos = parent->getPos();
    parent->active_child = nullptr;
}

// Does nothing the second time, so the destructor may follow an earlier detach.
void ChildStream::detach()
{
    if (parent == nullptr) {
        return;
    }
    ASSERT(prev_child);
    ASSERT(*prev_child == this);
    *prev_child = next_child;
    if (next_child != nullptr) {
        next_child->prev_child = prev_child;
    }
    if (isActive()) {
        // Otherwise the next activate() would call deactivate() on a child that has left.
        parent->active_child = nullptr;
    }
    parent = nullptr;
    next_child = nullptr;
    prev_child = nullptr;
}
