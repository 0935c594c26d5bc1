/*
 * Lays out text and pictures in one pass while they are added, and afterwards draws them and
 * answers questions about links. Text is split into words that wait in `pending` until place()
 * gives them an x and moves them to `words`; finishLine() then gives the whole line its y and
 * moves the pen down. Floating objects queue in `blocks`, and moveDown() is where an edge becomes
 * free and takes its next one. The margins, both edges and the pen are shared by all these steps,
 * so flush() has to come before any of them is read as the end of the text.
 */
#include "ui/rich-document.h"

#include "gfx/draw.h"
#include "gfx/pixmap.h"
#include "ui/fonts.h"
#include "ui/skin.h"

#include <algorithm>
#include <iterator>

namespace {

// A null picture still takes this much room, so that draw() has an area for its frame.
constexpr GfxPoint MISSING_PICTURE_SIZE(10, 10);

/// The position is no GfxRect, which would wrap the far end of a long document back into view.
bool overlaps(GfxPoint position, GfxPoint size, const GfxRect& rect)
{
    // Both comparisons are strict, so something without width or height overlaps nothing, and
    // neither do rectangles that merely touch.
    return std::max<int>(position.x, rect.x) < std::min(position.x + size.x, rect.getRight())
           && std::max<int>(position.y, rect.y) < std::min(position.y + size.y, rect.getBottom());
}

bool overlaps(const RichDocumentWord& word, const GfxRect& rect)
{
    return overlaps({word.x, word.y}, {word.width, word.getHeight()}, rect);
}

/// The last blank that has no more than `room` pixels of the word before it.
size_t findLastBreak(const RichDocumentWord& word, int room)
{
    // A word of no width offers no break, whatever blanks its text holds.
    if (word.width == 0) {
        return simple_string::npos;
    }
    // Searching from the left measures only about a line, however long the paragraph is.
    size_t last = simple_string::npos;
    for (size_t pos = word.text.find(' '); pos != simple_string::npos; pos = word.text.find(' ', pos + 1)) {
        // The blank itself is not measured, so it may lie beyond the line end. If the text before
        // three blanks measures 30, 62 and 95 pixels and `room` is 70, the second blank is the
        // result.
        if (word.measure(word.text.substr(0, pos)) > room) {
            break;
        }
        last = pos;
    }
    return last;
}

} // namespace

RichDocumentImageObject::RichDocumentImageObject(const Ptr<GfxPixmap>& pixmap) : pixmap(pixmap) {}

// Defined here because the header only declares GfxPixmap, while this file includes its
// definition.
RichDocumentImageObject::~RichDocumentImageObject() = default;

GfxPoint RichDocumentImageObject::getSize() const
{
    return pixmap ? GfxRect(*pixmap).getSize() : MISSING_PICTURE_SIZE;
}

void RichDocumentImageObject::draw(GfxContext& ctx, GfxRect area)
{
    if (pixmap) {
        pixmap->blitCentered(*ctx.canvas, area);
    } else {
        drawRectangle(ctx.setColor(skin_Red), area);
    }
}

void RichDocument::clear()
{
    // The assignment resets margins, pen, edges and contents together; the width is carried across
    // by hand because a new document starts with the default one.
    const int width = page_width;
    *this = RichDocument();
    page_width = width;
}

void RichDocument::add(const RichText& text)
{
    addLines(text, true);
}

void RichDocument::addNewline()
{
    // Pending words must be placed first, or a line that consists only of them would pass for an
    // empty one.
    flush();
    if (words.size() == line_start) {
        moveDown(font_line_height[font_Normal] / 2);
    } else {
        finishLine();
    }
}

void RichDocument::addParagraph()
{
    // After text, the first call ends the line and the second leaves the gap. On an empty line
    // both leave half a line.
    addNewline();
    addNewline();
}

void RichDocument::tabTo(int x, int min_gap)
{
    const int target = x + left_edge.width;
    flush();
    // With x at 50, no picture at the left and a `min_gap` of 5, a pen at 45 stays on the line and
    // one at 46 starts a new one. On an empty line the pen is simply set, even backwards.
    if (pen_x + min_gap > target && words.size() != line_start) {
        finishLine();
    }
    pen_x = target;
}

void RichDocument::addAt(int x, const RichText& text)
{
    tabTo(x);
    add(text);
}

void RichDocument::addRight(int x, const RichText& text)
{
    flush();
    const size_t first = words.size();
    // This margin makes getLineEnd() return x, so add() wraps there. With a page of 300, x at 200
    // and a picture of 40 at the right, the margin is 60, and 300 - 60 - 40 is 200.
    const int old_margin = std::exchange(right_margin, page_width - x - right_edge.width);
    add(text);
    flush();
    right_margin = old_margin;

    // `room` is what lies between the last word and x. A word at 120 that is 50 wide leaves 30
    // before 200, so the new words move by 30; without room they stay where they are.
    if (words.size() > first) {
        const int room = x - words.back().x - words.back().width;
        if (room > 0) {
            shiftWords(first, room);
            pen_x = x;
        }
    }
}

void RichDocument::addCentered(int x, const RichText& text)
{
    flush();
    const size_t first = words.size();
    const int start = pen_x;
    add(text);
    flush();

    // 2 * x - start mirrors the start about x, and text that reaches this point has no room to
    // move. From 20 to 80 with x at 100, the distance is 100 - 20 - 30 = 50, so the text runs from
    // 70 to 130.
    if (words.size() > first && pen_x > start && 2 * x - start > pen_x) {
        const int distance = x - start - (pen_x - start) / 2;
        shiftWords(first, distance);
        pen_x += distance;
    }
}

void RichDocument::addPreformatted(const RichText& text)
{
    // Ends the line only if the pen is past the left margin. The same call at the end therefore
    // adds no empty line when the text already ended in a newline.
    tabTo(left_margin);
    addLines(text, false);
    tabTo(left_margin);
}

void RichDocument::flush()
{
    place(pending.size());
}

void RichDocument::setLeftMargin(int margin)
{
    // Compared before the margin changes, for getLineStart() depends on it. A pen further along
    // the line stays, and only the next line starts at the new margin.
    if (pen_x == getLineStart()) {
        pen_x += margin - left_margin;
    }
    left_margin = margin;
}

void RichDocument::addFloatingObject(const Ptr<RichDocumentBlockObject>& object, bool left)
{
    Edge& edge = left ? left_edge : right_edge;
    blocks.push_back({edge.side, {}, object->getSize(), object});
    // Placing it at once is possible only while nothing stands or waits on this line; otherwise
    // moveDown() does it later. The pen is set again because an object at the left pushes the line
    // start to the right.
    if (edge.height == 0 && pending.empty() && pen_x == getLineStart()) {
        placeWaitingFloat(edge);
        pen_x = getLineStart();
    }
}

void RichDocument::addCenteredObject(const Ptr<RichDocumentBlockObject>& object)
{
    flush();
    finishLine();
    const GfxPoint size = object->getSize();
    // The middle is that of the whole page, regardless of margins and floating objects. As
    // side_Center matches neither edge, findWaitingFloat() passes over this block.
    blocks.push_back({RichDocumentBlock::side_Center, {(page_width - size.x) / 2, pen_y}, size, object});
    moveDown(size.y);
}

void RichDocument::finish()
{
    flush();
    finishLine();
    // An edge that becomes free takes its next waiting object inside moveDown(), so this goes on
    // until both queues are used up. With 30 left at the right and 50 at the left, it moves by 30
    // and then by 20.
    while (right_edge.height > 0 || left_edge.height > 0) {
        moveDown(right_edge.height > 0 ? right_edge.height : left_edge.height);
    }
}

void RichDocument::draw(GfxContext& ctx, GfxRect area, int skip) const
{
    // A word at y 120 with a `skip` of 100 appears 20 pixels below the top of `area`.
    const GfxPoint origin(area.x, area.y - skip);
    for (const RichDocumentWord& word : words) {
        const GfxPoint pt = origin + GfxPoint(word.x, word.y);
        if (!word.isMarker() && overlaps(pt, {word.width, word.getHeight()}, area)) {
            word.draw(ctx, pt);
        }
    }
    // Objects are drawn after the text and so cover it where they meet. A floating one gets its
    // real position only in placeWaitingFloat().
    for (const RichDocumentBlock& block : blocks) {
        if (overlaps(origin + block.position, block.size, area)) {
            block.object->draw(ctx, GfxRect(origin + block.position, block.size));
        }
    }
}

bool RichDocument::isLink(int index) const
{
    // A link's index is that of its marker in `words`; the words it covers follow directly behind.
    return index >= 0 && index < std::ssize(words) && words[index].isMarker();
}

int RichDocument::findLinkAt(int x, int y) const
{
    return findNextLink(NO_LINK, GfxRect(x, y, 1, 1));
}

simple_string RichDocument::getLinkTarget(int index) const
{
    return isLink(index) ? words[index].text : simple_string();
}

void RichDocument::setLinkState(int index, RichWordFlags state)
{
    // The count is taken once, before any flag changes. It is 0 for an index that is no link, so
    // nothing happens then.
    for (int i = countLinkWords(index); i > 0; --i) {
        words[index + i].flags = state;
    }
}

bool RichDocument::isLinkVisible(int index, const GfxRect& rect) const
{
    // A link broken over several lines counts as visible as soon as one of its words is.
    for (int i = countLinkWords(index); i > 0; --i) {
        if (overlaps(words[index + i], rect)) {
            return true;
        }
    }
    return false;
}

int RichDocument::findNextLink(int from, const GfxRect& rect) const
{
    // Indexes of ordinary words need no check here, as isLinkVisible() finds no link words for
    // them and returns false.
    for (int i = isLink(from) ? from + 1 : 0; i < std::ssize(words); ++i) {
        if (isLinkVisible(i, rect)) {
            return i;
        }
    }
    return NO_LINK;
}

int RichDocument::findPreviousLink(int from, const GfxRect& rect) const
{
    for (int i = (isLink(from) ? from : static_cast<int>(words.size())) - 1; i >= 0; --i) {
        if (isLinkVisible(i, rect)) {
            return i;
        }
    }
    return NO_LINK;
}

int RichDocument::countLinkWords(int index) const
{
    if (!isLink(index)) {
        return 0;
    }
    const auto first = words.begin() + index + 1;
    // breakAtBlank() copies the flags to both halves of a word, so a link stays one unbroken run
    // of words even across lines.
    return static_cast<int>(std::find_if(first, words.end(), [](const auto& w) { return !w.isPartOfLink(); }) - first);
}

void RichDocument::addLines(const RichText& text, bool wrap)
{
    for (size_t pos = 0;;) {
        // For "a\n\nb" the first newline ends the line of "a", the second finds an empty line and
        // leaves half a line free, and "b" stays pending. Without a further newline, `end` is npos
        // and substr() cuts the length to the text.
        const size_t end = text.getText().find('\n', pos);
        splitIntoWords(text.substr(pos, end - pos), pending);
        if (wrap) {
            flow();
        }
        if (end == simple_string::npos) {
            return;
        }
        addNewline();
        pos = end + 1;
    }
}

/// Takes full lines off the pending words.
void RichDocument::flow()
{
    // `x` is where the first `count` pending words would end. After each finished line both start
    // afresh, since the words left over open the next line and its ends may have changed with the
    // floating objects.
    size_t count = 0;
    int x = pen_x;
    while (count < pending.size()) {
        x += pending[count++].width;
        if (x > getLineEnd()) {
            // What cannot be broken gets a line of its own, and sticks out if that is too short as well.
            if (!breakAtBlank(count, x) && pen_x == getLineStart()) {
                place(count);
            }
            finishLine();
            count = 0;
            x = pen_x;
        }
    }

    // Without a blank behind the first word, the tail may yet have to follow the next text onto a new line.
    const auto has_blank = [](const RichDocumentWord& word) { return word.text.find(' ') != simple_string::npos; };
    if (!pending.empty() && std::any_of(pending.begin() + 1, pending.end(), has_blank)) {
        flush();
    }
}

/// Places the first `count` pending words, which end at `end_x`, up to the last blank that leaves them on the line.
bool RichDocument::breakAtBlank(size_t count, int end_x)
{
    // Goes back from the word that crosses the line end, with `x` at the start of the word in
    // hand. If words of 30 and 40 start at 150 and the line ends at 200, the second has 20 pixels
    // of room, and the first is tried next with 50.
    for (int x = end_x; count > 0; --count) {
        RichDocumentWord& word = pending[count - 1];
        x -= word.width;
        const size_t blank = findLastBreak(word, getLineEnd() - x);
        if (blank != simple_string::npos) {
            // "red green blue" with room for "red green" becomes that head and the rest "blue";
            // the blank between them is dropped. Both halves must be complete before the
            // insertion, which invalidates `word`.
            RichDocumentWord head = word;
            head.text.erase(blank);
            head.width = head.measure(head.text);
            word.text.erase(0, blank + 1);
            word.width = word.measure(word.text);

            pending.insert(pending.begin() + static_cast<ptrdiff_t>(count - 1), std::move(head));
            place(count);
            return true;
        }
    }
    return false;
}

void RichDocument::place(size_t count)
{
    const auto end = pending.begin() + static_cast<ptrdiff_t>(count);
    // Only x is settled here. The y has to wait for finishLine(), when the tallest word of the
    // line is known.
    for (auto word = pending.begin(); word != end; ++word) {
        word->x = pen_x;
        pen_x += word->width;
        words.push_back(std::move(*word));
    }
    pending.erase(pending.begin(), end);
}

void RichDocument::shiftWords(size_t first, int distance)
{
    // The pen does not move along; the callers set it themselves.
    for (size_t i = first; i < words.size(); ++i) {
        words[i].x += distance;
    }
}

void RichDocument::finishLine()
{
    // Markers are never drawn, so their font must not make the line higher. Words still pending
    // are left out, as they belong to the next line.
    int line_height = 0;
    for (size_t i = line_start; i < words.size(); ++i) {
        line_height = std::max(line_height, words[i].isMarker() ? 0 : words[i].getHeight());
    }

    // All words share a baseline, which every font has a quarter of its height above its bottom.
    constexpr int DESCENT = 4;
    for (; line_start < words.size(); ++line_start) {
        const int height = words[line_start].getHeight();
        // In a line of height 24, a word of 24 gets the offset 24 - 4 - 18 = 2 and one of 16 gets
        // 24 - 4 - 12 = 8. Both baselines are then 20 below the pen.
        words[line_start].y = pen_y + line_height - DESCENT - (height - height / 4);
    }
    // Moving comes before the pen is reset, because it can change the width of the left edge. Even
    // a distance of 0 lets waiting objects take a free edge.
    moveDown(line_height);
    pen_x = getLineStart();
}

void RichDocument::moveDown(int distance)
{
    // Remembered now, since the line start may shift when an object at the left ends or begins.
    const bool at_line_start = pen_x == getLineStart();
    while (distance > 0) {
        // No step goes past the end of a floating object, so its successor can begin exactly
        // there. With a distance of 16 and 10 left at the right, the steps are 10 and 6.
        int step = distance;
        for (const Edge* edge : {&right_edge, &left_edge}) {
            step = edge->height > 0 ? std::min(step, edge->height) : step;
        }
        pen_y += step;
        distance -= step;
        passFloat(right_edge, step);
        passFloat(left_edge, step);
    }
    // The line is done by now, so a waiting object of any width may take a free edge.
    for (Edge* edge : {&right_edge, &left_edge}) {
        if (edge->height == 0) {
            placeWaitingFloat(*edge);
        }
    }
    if (at_line_start) {
        pen_x = getLineStart();
    }
}

void RichDocument::passFloat(Edge& edge, int distance)
{
    if (edge.height == 0) {
        return;
    }
    // moveDown() never passes a step larger than the height, so this cannot fall below 0.
    edge.height -= distance;
    if (edge.height == 0) {
        // A wider object has to wait for the next line, or it would cover the end of this one.
        const RichDocumentBlock* next = findWaitingFloat(edge);
        if (next && next->size.x <= edge.width) {
            placeWaitingFloat(edge);
        } else {
            edge.width = 0;
        }
    }
}

RichDocumentBlock* RichDocument::findWaitingFloat(Edge& edge)
{
    // The skipped blocks belong elsewhere for good, so `next` can keep its new place and no block
    // is looked at twice for an edge. The returned pointer holds only until `blocks` grows.
    while (edge.next < blocks.size() && blocks[edge.next].side != edge.side) {
        ++edge.next;
    }
    return edge.next < blocks.size() ? &blocks[edge.next] : nullptr;
}

void RichDocument::placeWaitingFloat(Edge& edge)
{
    if (RichDocumentBlock* block = findWaitingFloat(edge)) {
        // Floating objects stand at the very edge of the page; the margins apply to text only.
        block->position = {edge.side == RichDocumentBlock::side_Left ? 0 : page_width - block->size.x, pen_y};
        edge.width = block->size.x;
        edge.height = block->size.y;
        ++edge.next;
    }
}
