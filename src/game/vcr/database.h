#pragma once

#include "tolvek/object.h"

class GClassicVcrDatabase;
class GVuskVcrDatabase;

/// Tells the two kinds of recording apart.
class GVcrDatabaseVisitor : public Object {
public:
    virtual void visitClassic(GClassicVcrDatabase& database) = 0;
    virtual void visitVusk(GVuskVcrDatabase& database) = 0;
};

/// The battles of one recording, or of one simulation run.
class GVcrDatabase : public Object {
public:
    virtual int getNumBattles() const = 0;

    /// Calls the visitor's operation for this kind of database.
    virtual void accept(GVcrDatabaseVisitor& visitor) = 0;
};
