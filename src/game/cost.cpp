/*
 * Keeps a cost as five amounts in the order of GCost::ELEMENTS and leaves arithmetic on whole
 * costs, affordability and text to GCargoSpec. Such an operation converts its operands to cargo,
 * works there and, where the result is a cost, converts back with toCost. Single amounts are
 * reached directly through findSlot.
 */
#include "game/cost.h"

#include "game/cargo-spec.h"
#include "tolvek/assert.h"
#include "util/math.h"

#include <algorithm>
#include <ostream>

namespace {

constexpr size_t NO_SLOT = std::size(GCost::ELEMENTS);

// An element that is no part of a cost gives the distance to the end of the list, which is
// NO_SLOT.
size_t findSlot(GElement element)
{
    return std::find(GCost::ELEMENTS, std::end(GCost::ELEMENTS), element) - GCost::ELEMENTS;
}

} // namespace

GCost::GCost(const GCostRecord& record)
{
    set(el_Tritanium, record.tritanium);
    set(el_Duranium, record.duranium);
    set(el_Molybdenum, record.molybdenum);
    set(el_Money, record.money);
}

GCost GCost::fromString(const simple_string& text)
{
    return GCargoSpec(text, true).toCost();
}

int GCost::get(GElement element) const
{
    const size_t slot = findSlot(element);
    return slot != NO_SLOT ? amounts[slot] : 0;
}

void GCost::set(GElement element, int amount)
{
    const size_t slot = findSlot(element);
    if (slot == NO_SLOT) {
        ASSERT(0);
    }
    amounts[slot] = amount;
}

// The sum is formed in 64 bits, so 2147483647 plus 1 stays at 2147483647 instead of overflowing.
void GCost::add(GElement element, int amount)
{
    set(element, saturate<int>(int64_t{get(element)} + amount));
}

void GCost::subtract(GElement element, int amount)
{
    set(element, saturate<int>(int64_t{get(element)} - amount));
}

GCost& GCost::operator+=(const GCost& other)
{
    return *this = (GCargoSpec(*this) += GCargoSpec(other)).toCost();
}

GCost& GCost::operator-=(const GCost& other)
{
    *this = (GCargoSpec(*this) -= GCargoSpec(other)).toCost();
    // With $10 and 50 supplies, a price of $30 leaves the money at -20, which 20 supplies then
    // pay: $0 and 30 supplies remain.
    coverMoneyFromSupplies();
    return *this;
}

GCost& GCost::operator*=(int factor)
{
    return *this = *this * factor;
}

GCost GCost::operator*(int factor) const
{
    return (GCargoSpec(*this) *= factor).toCost();
}

bool GCost::isZero() const
{
    return *this == GCost();
}

bool GCost::isNonNegative() const
{
    return GCargoSpec(*this).isNonNegative();
}

bool GCost::isEnoughFor(const GCost& price) const
{
    return GCargoSpec(*this).isEnoughFor(GCargoSpec(price));
}

int GCost::getMaxAmount(int limit, const GCost& unit) const
{
    if (!isNonNegative() || limit < 0) {
        return 0;
    }
    int count = 0;
    // Without a count from the cargo, the limit alone decides; otherwise a count of 7 under a
    // limit of 5 gives 5.
    return GCargoSpec(*this).getMaxAmount(GCargoSpec(unit), count) ? std::min(count, limit) : limit;
}

void GCost::coverMoneyFromSupplies()
{
    GCargoSpec cargo(*this);
    cargo.coverMoneyFromSupplies();
    *this = cargo.toCost();
}

simple_string GCost::toString() const
{
    return GCargoSpec(*this).toString();
}

simple_string GCost::toDisplayString() const
{
    return GCargoSpec(*this).toDisplayString();
}

std::ostream& operator<<(std::ostream& out, const GCost& cost)
{
    return out << cost.toString();
}
