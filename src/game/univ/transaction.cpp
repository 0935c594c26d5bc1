/*
 * Carries out prepared changes in two steps: a check that may object, then the commit, with
 * cancelling as the way back. Derived classes supply the actual work, while the base class records
 * the result and enforces a promised end. A group is itself a transaction, so groups can be
 * nested; it passes each step on along a linked list of its members.
 */
#include "game/univ/transaction.h"

#include "tolvek/assert.h"

// A member that is destroyed leaves its group's list first, or the group would later walk into a
// dead object.
GTransaction::~GTransaction()
{
    if (parent) {
        parent->unlink(*this);
    }
}

void GTransaction::commit()
{
    // Cancelling gave back what the preparation reserved, so applying the change now would create it anew.
    assertNotCancelled();
    const GError error = check();
    if (error.reason) {
        cancel();
        // Thrown only after cancelling, so the caller receives the error with the preparation
        // already undone.
        throw error;
    }
    doCommit();
    finish(Committed);
}

void GTransaction::cancel()
{
    doCancel();
    finish(Cancelled);
}

void GTransaction::mustCommit()
{
    ASSERT(must_result != Cancelled && result != Cancelled);
    must_result = Committed;
}

void GTransaction::mustCancel()
{
    ASSERT(must_result != Committed && result != Committed);
    must_result = Cancelled;
}

void GTransaction::assertNotCancelled() const
{
    ASSERT(result != Cancelled);
}

void GTransaction::finish(Result r)
{
    // A promise made by mustCommit or mustCancel is tested here, when the transaction ends; one
    // that never ends does not trip it.
    ASSERT(must_result == Nothing || must_result == r);
    result = r;
}

GMultiTransaction::~GMultiTransaction()
{
    if (!isFinished()) {
        cancel();
    }
    // The successor is read before the link is cleared. With the parent null, a member's
    // destructor no longer calls unlink on this half-destroyed group.
    for (GTransaction* p = children; p;) {
        ASSERT(p->parent == this);
        GTransaction* const following = p->next;
        p->parent = nullptr;
        p->next = nullptr;
        p = following;
    }
    children = nullptr;
    holder.clear();
}

GError GMultiTransaction::check() const
{
    for (const GTransaction* p = children; p; p = p->next) {
        GError error = p->check();
        if (error.reason) {
            return error;
        }
    }
    return {};
}

void GMultiTransaction::doCommit()
{
    for (GTransaction* p = children; p; p = p->next) {
        p->commit();
    }
}

void GMultiTransaction::doCancel()
{
    for (GTransaction* p = children; p; p = p->next) {
        p->cancel();
    }
}

// Looks through nested groups too, so a cancelled member at any depth is found before the first
// change is applied.
void GMultiTransaction::assertNotCancelled() const
{
    GTransaction::assertNotCancelled();
    for (const GTransaction* p = children; p; p = p->next) {
        p->assertNotCancelled();
    }
}

void GMultiTransaction::adopt(GTransaction& ta)
{
    ASSERT(!ta.parent);
    ASSERT(!ta.next);
    ta.parent = this;
    ta.next = children;
    children = &ta;
    try {
        holder.appendObject(&ta);
    } catch (...) {
        // The member is already in the list here. Its destructor still sees the parent and unlinks
        // it, so the list is whole again before the exception goes on.
        ta.cancel();
        delete &ta;
        throw;
    }
}

void GMultiTransaction::unlink(GTransaction& ta)
{
    ASSERT(ta.parent == this);
    // Walks over the links rather than the members, so the newest needs no special case: removing
    // C from C, B, A changes `children` itself.
    GTransaction** p = &children;
    while (*p != &ta) {
        ASSERT(*p);
        p = &(*p)->next;
    }
    *p = ta.next;
    ta.parent = nullptr;
    ta.next = nullptr;
}
