#pragma once

#include "game/cost.h"
#include "tolvek/owning-ptr-vector.h"
#include "tolvek/string.h"

/// One line of a bill.
struct GBillItem {
    simple_string name;
    GCost cost;    ///< Of the whole line.
    int count = 1; ///< Shown in front of the name. The cost already includes it.
};

using GBill = OwningPtrVector<GBillItem>;
