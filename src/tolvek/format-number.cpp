/*
 * Turns a number into text, with the sign kept apart from the magnitude until the end. Integers
 * become digits, which are then padded to the precision, grouped and prefixed. Finite floats
 * become a long string of decimal digits with an exponent; rounding and placing the point are then
 * edits of that string. Both paths end in addZerosAndSign, which fills with zeros up to the width
 * and puts the sign in front.
 */
#include "tolvek/format-number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iterator>

namespace {

constexpr int DEFAULT_PRECISION = 6;
// Digits asked for beyond these are printed as zeros, by the resize in roundDigits.
constexpr int SIGNIFICANT_DIGITS = 99;
constexpr double SMALLEST_FIXED_POINT = 0.0001;
constexpr size_t GROUP_SIZE = 3;

/// The number d.ddd... times ten to the power of `exponent`.
struct Decimal {
    simple_string digits;
    int exponent = 0;
};

void padWithZeros(simple_string& text, size_t length)
{
    if (text.length() < length) {
        text.insert(0, length - text.length(), '0');
    }
}

simple_string addZerosAndSign(simple_string text, bool negative, const FormatDirective& directive)
{
    const FormatDirective::Flags& flags = directive.flags;
    const std::string_view sign = negative ? "-" : flags.plus ? "+" : flags.blank ? " " : "";
    // The sign takes part of the width: -42 at width 5 is padded to "0042" and becomes "-0042".
    if (flags.zero && directive.width > sign.size()) {
        padWithZeros(text, directive.width - sign.size());
    }
    return sign + text;
}

simple_string getDigits(uint64_t value, char conversion)
{
    const unsigned base = conversion == 'o' ? 8 : conversion == 'x' || conversion == 'X' ? 16 : 10;
    const char* alphabet = conversion == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
    simple_string digits;
    // The body runs at least once, so that 0 gives "0". Digits arrive lowest first, hence the
    // reversal.
    do {
        digits += alphabet[value % base];
        value /= base;
    } while (value != 0);
    std::reverse(digits.begin(), digits.end());
    return digits;
}

void groupDigits(simple_string& digits)
{
    // Going from right to left keeps the remaining positions valid: "1234567" becomes "1234,567",
    // then "1,234,567".
    for (size_t pos = digits.length(); pos > GROUP_SIZE;) {
        pos -= GROUP_SIZE;
        digits.insert(pos, ",");
    }
}

const char* getBasePrefix(char conversion, const simple_string& digits)
{
    switch (conversion) {
    case 'o':
        return digits.starts_with('0') ? "" : "0";
    case 'x':
        return "0x";
    case 'X':
        return "0X";
    default:
        return "";
    }
}

// Dividing by powers of ten would blur the digits, and a true half such as 0.25 might then round down.
Decimal generateDigits(double value)
{
    // Has room for the digits, the point and the longest exponent. to_chars writes no terminator,
    // so the last byte is withheld from it and stays zero for atoi.
    char text[SIGNIFICANT_DIGITS + sizeof(".e+308")] = {};
    std::to_chars(text, std::end(text) - 1, value, std::chars_format::scientific, SIGNIFICANT_DIGITS - 1);

    // The digits and the point fill SIGNIFICANT_DIGITS + 1 characters. The letter e follows, and
    // atoi starts at the sign behind it.
    Decimal number{simple_string(text, SIGNIFICANT_DIGITS + 1), std::atoi(text + SIGNIFICANT_DIGITS + 2)};
    number.digits.erase(1, 1);
    return number;
}

/// Keeps `count` digits, or one more if rounding carries into a new first digit.
void roundDigits(Decimal& number, size_t count)
{
    simple_string& digits = number.digits;
    // The first dropped digit alone decides, which rounds halves up.
    const bool round_up = count < digits.length() && digits[count] >= '5';
    digits.resize(count, '0');
    if (!round_up) {
        return;
    }
    // Nines turn to zeros until a digit can take the carry. If none can, "9996" cut to three
    // digits becomes "1000" and the exponent grows by one.
    size_t pos = count;
    for (; pos > 0 && digits[pos - 1] == '9'; --pos) {
        digits[pos - 1] = '0';
    }
    if (pos > 0) {
        ++digits[pos - 1];
    } else {
        digits.insert(0, "1");
        ++number.exponent;
    }
}

/// The text must hold a point.
void stripTrailingZeros(simple_string& text)
{
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) {
        text.erase(text.length() - 1);
    }
}

simple_string formatExponentForm(Decimal number, int precision, char letter, bool trim)
{
    roundDigits(number, precision + 1);
    // After a carry there is one digit too many, and substr leaves it out: 9.99 with one decimal
    // gives "100" and prints as 1.0e+01.
    simple_string text = number.digits.substr(0, 1) + "." + number.digits.substr(1, precision);
    if (trim) {
        stripTrailingZeros(text);
    }
    // When trimming, a zero exponent is left out, so 0 under g prints as "0".
    if (!trim || number.exponent != 0) {
        // Width 3 includes the sign, which gives at least two digits: 5 becomes "+05".
        const FormatDirective exponent{.flags = {.zero = true, .plus = true}, .width = 3, .conversion = 'd'};
        text += letter + formatInteger(std::abs(number.exponent), number.exponent < 0, exponent);
    }
    return text;
}

simple_string formatFixedPoint(Decimal number, int precision, bool trim)
{
    // A value below 1 shows its point even without decimals.
    const bool has_point = precision > 0 || number.exponent < 0;
    // Leading zeros make the first digit the units: 0.05 has the digits "5..." and exponent -2,
    // and becomes "005..." with exponent 0.
    if (number.exponent < 0) {
        number.digits.insert(0, -number.exponent, '0');
        number.exponent = 0;
    }
    roundDigits(number, number.exponent + 1 + precision);
    if (has_point) {
        // The exponent is read again here because rounding may have raised it: 9.99 with one
        // decimal becomes "100" and then "10.0".
        number.digits.insert(number.exponent + 1, ".");
        if (trim) {
            stripTrailingZeros(number.digits);
        }
    }
    return number.digits;
}

simple_string formatMagnitude(double value, const FormatDirective& directive)
{
    int precision = directive.precision < 0 ? DEFAULT_PRECISION : directive.precision;
    char conversion = directive.conversion;
    bool trim = false;
    if (conversion == 'g' || conversion == 'G') {
        precision = std::max(precision, 1);
        trim = !directive.flags.alternate;
        // For g the precision counts decimals and also sets the upper bound. With the default of
        // 6, 1000000 itself still takes the fixed form.
        if (value < SMALLEST_FIXED_POINT || value > std::pow(10.0, precision)) {
            conversion = conversion == 'g' ? 'e' : 'E';
        }
    }
    if (conversion == 'e' || conversion == 'E') {
        return formatExponentForm(generateDigits(value), precision, conversion, trim);
    }
    return formatFixedPoint(generateDigits(value), precision, trim);
}

} // namespace

simple_string formatInteger(uint64_t magnitude, bool negative, const FormatDirective& directive)
{
    if (directive.conversion == 'c') {
        return simple_string(1, static_cast<char>(magnitude));
    }
    simple_string text = getDigits(magnitude, directive.conversion);
    // Zeros from the precision go in before the commas, so they are grouped too: 42 with precision
    // 4 gives "0,042".
    padWithZeros(text, std::max(directive.precision, 0));
    if (directive.flags.grouping) {
        groupDigits(text);
    }
    if (directive.flags.alternate) {
        text.insert(0, getBasePrefix(directive.conversion, text));
    }
    return addZerosAndSign(text, negative, directive);
}

simple_string formatFloat(double value, const FormatDirective& directive)
{
    if (!std::isfinite(value)) {
        FormatDirective word = directive;
        // Zeros in front of a word would make no sense, so the width is left to blanks.
        word.flags.zero = false;
        return addZerosAndSign(std::isnan(value) ? "nan" : "inf", value < 0, word);
    }
    return addZerosAndSign(formatMagnitude(std::fabs(value), directive), value < 0, directive);
}
