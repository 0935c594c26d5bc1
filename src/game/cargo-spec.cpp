/*
 * Keeps an amount for each cargo type, converts it from and to text, and calculates with it.
 * Parsing takes a view of the text and shortens it from the front, item by item, adding each to
 * the amounts, so a type that is named twice is summed. Arithmetic runs in 64 bits and is brought
 * back to int by saturate(). Price checks share one rule: supplies can replace money, but money
 * cannot replace supplies.
 */
#include "game/cargo-spec.h"

#include "tolvek/assert.h"
#include "tolvek/format.h"
#include "util/math.h"
#include "util/string-utils.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace {

// The place of a letter is its cargo type, for reading and writing alike, so the order must follow
// the type numbers.
constexpr std::string_view LETTERS = "NTDMFCS$W";
constexpr std::string_view BLANKS = " \t";

constexpr std::string_view MAX_KEYWORD = "max";
constexpr int MAX_KEYWORD_AMOUNT = 10000;

// Each of these readers removes from the front of the text what it has understood.

bool skipBlanks(std::string_view& text)
{
    // With nothing but blanks the search gives npos, and std::min turns that into the whole
    // length.
    text.remove_prefix(std::min(text.find_first_not_of(BLANKS), text.size()));
    return !text.empty();
}

bool parseSignedNumber(std::string_view& text, int& number)
{
    const size_t first_digit = text.starts_with('-') || text.starts_with('+') ? 1 : 0;
    size_t end = first_digit;
    while (end < text.size() && isAsciiDigit(text[end])) {
        ++end;
    }
    // A sign without digits fails here. The text is still untouched then, so parseItem() can go on
    // to try a letter.
    if (end == first_digit || !strToInteger(simple_string(text.substr(0, end)), number)) {
        return false;
    }
    text.remove_prefix(end);
    return true;
}

bool matchMaxKeyword(std::string_view& text)
{
    const std::string_view word = text.substr(0, text.find_first_of(BLANKS));
    // The start of the keyword is enough, in either case: "m" and "MA" match, "maxi" does not. An
    // empty word would match too, hence the test.
    if (word.empty() || strCaseCompare(word, MAX_KEYWORD.substr(0, word.size())) != 0) {
        return false;
    }
    text.remove_prefix(word.size());
    return true;
}

bool parseLetter(std::string_view& text, int& type)
{
    type = text.empty() ? -1 : letterToCargoType(text.front());
    if (type < 0) {
        return false;
    }
    text.remove_prefix(1);
    return true;
}

/// "T10", "Tmax" or "10TDM".
bool parseItem(std::string_view& text, bool allow_max, GCargoSpec& cargo)
{
    int type = 0;
    int amount = 0;
    if (parseSignedNumber(text, amount)) {
        // One number serves all letters right behind it; without any it adds nothing.
        while (parseLetter(text, type)) {
            cargo.add(type, amount);
        }
        return true;
    }
    if (!parseLetter(text, type)) {
        return false;
    }
    if (allow_max && matchMaxKeyword(text)) {
        amount = MAX_KEYWORD_AMOUNT;
    } else if (!parseSignedNumber(text, amount)) {
        return false;
    }
    cargo.add(type, amount);
    return true;
}

void appendItem(simple_string& text, const simple_string& item)
{
    text += (text.empty() ? "" : " ") + item;
}

} // namespace

GCargoSpec::GCargoSpec(const GCost& cost)
{
    for (const GElement element : GCost::ELEMENTS) {
        set(element, cost.get(element));
    }
}

GCargoSpec::GCargoSpec(const simple_string& text, bool allow_max)
{
    parse(text, allow_max);
}

bool GCargoSpec::parse(const simple_string& text, bool allow_max)
{
    // A failure keeps the items read before it: "T10 x" returns false with 10 T in the cargo.
    clear();
    for (std::string_view rest = text; skipBlanks(rest);) {
        if (!parseItem(rest, allow_max, *this)) {
            return false;
        }
    }
    return true;
}

simple_string GCargoSpec::toString() const
{
    simple_string text;
    for (int t = 0; t < NUM_TYPES; ++t) {
        if (get(t) != 0) {
            appendItem(text, strFormat("%c%d", LETTERS[t], get(t)));
        }
    }
    // parse() reads "S0" back as an empty cargo.
    return text.empty() ? "S0" : text;
}

simple_string GCargoSpec::toDisplayString() const
{
    simple_string text;
    SmallBitSet<int> written;
    const int tritanium = get(el_Tritanium);
    // Equal amounts of the three share one item: 10 of each and 5 of S give "10TDM 5S".
    if (tritanium != 0 && get(el_Duranium) == tritanium && get(el_Molybdenum) == tritanium) {
        text = strFormat("%dTDM", tritanium);
        written = SmallBitSet<int>(el_Tritanium) + el_Duranium + el_Molybdenum;
    }
    for (int t = 0; t < NUM_TYPES; ++t) {
        if (get(t) != 0 && !written.contains(t)) {
            appendItem(text, strFormat("%d%c", get(t), LETTERS[t]));
        }
    }
    return text;
}

GCost GCargoSpec::toCost() const
{
    GCost cost;
    for (const GElement element : GCost::ELEMENTS) {
        cost.set(element, get(element));
    }
    return cost;
}

int GCargoSpec::get(int t) const
{
    ASSERT(isValidType(t));
    return amounts[t];
}

void GCargoSpec::set(int t, int amount)
{
    ASSERT(isValidType(t));
    amounts[t] = amount;
}

void GCargoSpec::add(int t, int amount)
{
    set(t, saturate<int>(int64_t{get(t)} + amount));
}

void GCargoSpec::subtract(int t, int amount)
{
    set(t, saturate<int>(int64_t{get(t)} - amount));
}

GCargoSpec& GCargoSpec::operator+=(const GCargoSpec& other)
{
    for (int t = 0; t < NUM_TYPES; ++t) {
        add(t, other.get(t));
    }
    return *this;
}

GCargoSpec& GCargoSpec::operator-=(const GCargoSpec& other)
{
    for (int t = 0; t < NUM_TYPES; ++t) {
        subtract(t, other.get(t));
    }
    return *this;
}

GCargoSpec& GCargoSpec::operator*=(int factor)
{
    for (int& amount : amounts) {
        amount = saturate<int>(int64_t{amount} * factor);
    }
    return *this;
}

bool GCargoSpec::divide(int divisor)
{
    if (divisor == 0) {
        return false;
    }
    for (int& amount : amounts) {
        // In 64 bits because the lowest int divided by -1 does not fit in an int. Rounds towards
        // zero.
        amount = saturate<int>(int64_t{amount} / divisor);
    }
    return true;
}

bool GCargoSpec::isZero() const
{
    return amounts == GCargoSpec().amounts;
}

bool GCargoSpec::isNonNegative() const
{
    return *std::min_element(amounts.begin(), amounts.end()) >= 0;
}

// The rest may go below zero on the way: 10 money and 30 supplies less a price of 25 and 10 leave
// -15 and 20, which settle to 0 and 5, so it is enough.
bool GCargoSpec::isEnoughFor(const GCargoSpec& price) const
{
    GCargoSpec rest = *this;
    rest -= price;
    rest.coverMoneyFromSupplies();
    return rest.isNonNegative();
}

void GCargoSpec::coverMoneyFromSupplies()
{
    if (get(el_Money) < 0) {
        // If supplies do not suffice, they end at 0 and the whole lack stays in money: 5 supplies
        // and -8 money become 0 and -3.
        const int total = saturate<int>(int64_t{get(el_Supplies)} + get(el_Money));
        set(el_Supplies, std::max(total, 0));
        set(el_Money, std::min(total, 0));
    }
}

bool GCargoSpec::getMaxAmount(const GCargoSpec& unit, int& count) const
{
    // Supplies count twice: as themselves, and as money.
    const auto getWorth = [](const GCargoSpec& cargo, int t) {
        return int64_t{cargo.get(t)} + (t == el_Money ? cargo.get(el_Supplies) : 0);
    };

    std::optional<int64_t> least;
    for (int t = 0; t < NUM_TYPES; ++t) {
        if (const int64_t needed = getWorth(unit, t); needed != 0) {
            // The scarcest type decides. For a unit of 10 money and 5 supplies, 20 money and 25
            // supplies give 25 / 5 = 5 by supplies but 45 / 15 = 3 by money, so the count is 3.
            const int64_t units = getWorth(*this, t) / needed;
            least = std::min(units, least.value_or(units));
        }
    }
    // A unit that needs nothing has no greatest amount: `count` is left alone and the result is
    // false.
    if (least) {
        count = saturate<int>(*least);
    }
    return least.has_value();
}

int letterToCargoType(char letter)
{
    const size_t index = LETTERS.find(toAsciiUpper(letter));
    return index != std::string_view::npos ? static_cast<int>(index) : -1;
}
