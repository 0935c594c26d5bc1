#pragma once

#include "io/exceptions.h"
#include "tolvek/object-holder.h"

#include <cstdint>

class GMultiTransaction;

/// A change to the universe that is prepared first, and then committed or cancelled as a whole. Destroying an open
/// transaction does neither, unless a derived class says so.
class GTransaction : public Object {
public:
    enum Result : uint8_t { Nothing, Committed, Cancelled };

    GTransaction(const GTransaction&) = delete;
    GTransaction& operator=(const GTransaction&) = delete;
    ~GTransaction() override;

    /// Applies the change. When `check` objects, it cancels instead and throws that GError. Neither the transaction
    /// nor any member of it may have been cancelled.
    void commit();

    /// Undoes the preparation.
    void cancel();

    /// Whether the change may be made. An error without a reason means yes.
    virtual GError check() const { return {}; }

    Result getResult() const { return result; }
    bool isFinished() const { return result != Nothing; }

    /// These bind the transaction to one end, and make the other an internal error.
    void mustCommit();
    void mustCancel();

protected:
    GTransaction() = default;

    virtual void doCommit() = 0;
    virtual void doCancel() = 0;

private:
    friend class GMultiTransaction;

    virtual void assertNotCancelled() const;
    void finish(Result r);

    Result result = Nothing;
    Result must_result = Nothing;
    GTransaction* next = nullptr; ///< The parent's next older member.
    GMultiTransaction* parent = nullptr;
};

/// Transactions that commit together or not at all, the newest member first. Destroying an open group cancels it.
class GMultiTransaction : public GTransaction {
public:
    GMultiTransaction() = default;
    ~GMultiTransaction() override;

    /// Takes over a transaction that is in no group, and gives it back. If that fails, it is cancelled and deleted.
    template <class T>
    T* add(T* member)
    {
        adopt(*member);
        return member;
    }

    /// The objection of the newest member that has one.
    GError check() const override;

protected:
    void doCommit() override;
    void doCancel() override;

private:
    friend class GTransaction;

    void assertNotCancelled() const override;
    void adopt(GTransaction& ta);
    void unlink(GTransaction& ta);

    GTransaction* children = nullptr;
    ObjectHolder holder;
};
