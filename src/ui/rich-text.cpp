/*
 * Keeps a text as one string beside a list of runs, each of which it owns and which covers a range
 * of bytes. Copying, cutting and joining clone the runs and shift their ranges to fit the new
 * string. The order of the list carries the nesting: wrapping puts a run at the front and
 * appending puts it at the back, and visit() relies on this to report starts and ends properly
 * paired.
 */
#include "ui/rich-text.h"

#include <algorithm>
#include <vector>

std::unique_ptr<RichTextAttribute> RichTextColorAttribute::clone() const
{
    return std::make_unique<RichTextColorAttribute>(color);
}

std::unique_ptr<RichTextAttribute> RichTextStyleAttribute::clone() const
{
    return std::make_unique<RichTextStyleAttribute>(style);
}

std::unique_ptr<RichTextAttribute> RichTextLinkAttribute::clone() const
{
    return std::make_unique<RichTextLinkAttribute>(target);
}

RichText::RichText(int color, const simple_string& text) : text(text)
{
    withColor(color);
}

RichText::RichText(const RichText& other)
{
    // The runs are owned through pointers, so a copy needs clones of its own; appending to an
    // empty text makes them.
    append(other);
}

RichText::RichText(const RichText& src, size_t pos, size_t n) : text(src.text.substr(pos, n))
{
    for (const RichTextAttribute* run : src.attributes) {
        // `text` already holds just the piece, so its length gives the true end even if `n` is too
        // large. For a `pos` of 5, a run of [2, 8) is cut to [5, 8) and stored as [0, 3).
        const size_t start = std::max(run->start, pos);
        const size_t end = std::min(run->end, pos + text.length());
        if (start < end) {
            addRun(*run, start - pos, end - pos);
        }
    }
}

RichText& RichText::operator=(RichText other) noexcept
{
    // `other` is already a copy or a moved value, so assigning a text to itself is harmless, and
    // the old runs go with the parameter.
    swap(other);
    return *this;
}

void RichText::swap(RichText& other) noexcept
{
    text.swap(other.text);
    attributes.swap(other.attributes);
}

RichText& RichText::withAttribute(std::unique_ptr<RichTextAttribute> attribute)
{
    if (!text.empty()) {
        attribute->start = 0;
        attribute->end = text.length();
        // A run round everything encloses all others and therefore has to come first.
        attributes.insertNew(attributes.begin(), attribute.release());
    }
    return *this;
}

RichText& RichText::withStyle(int style)
{
    return withAttribute(std::make_unique<RichTextStyleAttribute>(style));
}

RichText& RichText::withColor(int color)
{
    return withAttribute(std::make_unique<RichTextColorAttribute>(color));
}

RichText& RichText::withLink(const simple_string& target)
{
    return withAttribute(std::make_unique<RichTextLinkAttribute>(target));
}

RichText& RichText::append(const RichText& other)
{
    // Taken before the text grows. With 5 bytes there already, an appended run of [0, 3) becomes
    // [5, 8).
    const size_t offset = text.length();
    text += other.text;

    // Counted beforehand, because `other` may be this text.
    const size_t num_runs = other.attributes.size();
    for (size_t i = 0; i < num_runs; ++i) {
        const RichTextAttribute& run = *other.attributes[i];
        addRun(run, run.start + offset, run.end + offset);
    }
    return *this;
}

RichText& RichText::append(int color, const simple_string& more)
{
    const size_t start = text.length();
    text += more;
    addRun(RichTextColorAttribute(color), start, text.length());
    return *this;
}

RichText& RichText::erase(size_t pos, size_t n)
{
    // `n` is limited to what follows `pos`, because its default npos would overflow when added.
    // Erasing 3 bytes at 2 from "abcdef" joins "ab" and "f".
    if (pos < text.length()) {
        *this = substr(0, pos) + substr(pos + std::min(n, text.length() - pos));
    }
    return *this;
}

RichText& RichText::clear()
{
    text.clear();
    attributes.clear();
    return *this;
}

RichTextVisitor& RichText::visit(RichTextVisitor& visitor) const
{
    // The open runs form a stack. As runs are nested, only the end of the top one can be the next
    // to come.
    std::vector<const RichTextAttribute*> open;
    auto next = attributes.begin();
    const auto end_runs = [&](size_t pos) {
        for (; !open.empty() && open.back()->end <= pos; open.pop_back()) {
            if (!visitor.visitAttributeEnd(*open.back())) {
                return false;
            }
        }
        return true;
    };
    const auto start_runs = [&](size_t pos) {
        for (; next != attributes.end() && (*next)->start <= pos; ++next) {
            if (!visitor.visitAttributeStart(**next)) {
                return false;
            }
            open.push_back(*next);
        }
        return true;
    };

    // Each round either reports text up to the next boundary or, when `pos` is on one, ends and
    // starts runs there without advancing. For "abcde" with A over [0, 5) and B over [2, 4), the
    // visitor gets: start A, "ab", start B, "cd", end B, "e", end A. Ends go before starts, so
    // that adjacent runs do not nest.
    for (size_t pos = 0; pos < text.length();) {
        const size_t boundary = std::min(open.empty() ? text.length() : open.back()->end,
                                         next == attributes.end() ? text.length() : (*next)->start);
        const bool goes_on =
            pos < boundary ? visitor.visitText(text.substr(pos, boundary - pos)) : end_runs(pos) && start_runs(pos);
        if (!goes_on) {
            return visitor;
        }
        pos = boundary;
    }
    // The loop stops at the end of the text, so runs that reach it are still open.
    end_runs(text.length());
    return visitor;
}

void RichText::addRun(const RichTextAttribute& attribute, size_t start, size_t end)
{
    // Goes to the back, so callers must add runs in the order of their starts.
    RichTextAttribute* run = attributes.pushBackNew(attribute.clone().release());
    run->start = start;
    run->end = end;
}
