/*
 * Turns one page of the help file from XML tokens into a RichDocument. findPage() leaves the
 * reader at the wanted page's id, and HelpPageRenderer goes on from there with one token of
 * look-ahead. Block functions add to the document themselves, while inline functions return a
 * RichText for the enclosing block to add. An element's function must consume its end tag, or what
 * follows would be read at the wrong level. Margins belong to the shared document, so whoever
 * changes them puts them back.
 */
#include "ui/help-renderer.h"

#include "resmgr/manager.h"
#include "tolvek/format.h"
#include "ui/fonts.h"
#include "ui/help-text.h"
#include "ui/rich-document.h"
#include "util/string-utils.h"
#include "util/translate.h"
#include "util/xml-reader.h"

#include <algorithm>
#include <map>

namespace {

/// The renderer recurses with the elements, so deeper ones are left out.
constexpr int MAX_DEPTH = 64;

constexpr const char* BULLETS[] = {"\u25A0", "\u2022", "+", "-", "."};

constexpr int COLUMN_GAP = 5;
constexpr int MAX_COLUMN_EMS = 1000;

using Attributes = std::map<simple_string, simple_string>;

/// Running text that has been read but not yet added to the document.
struct Paragraph {
    RichText text;
    bool last_blank = true;
};

struct Cell {
    RichText text;
    GfxAlignment align;
};

const char* getBullet(int level)
{
    // Levels beyond the table start over: level 6 takes 6 % 5 = 1, the second bullet.
    return BULLETS[level % std::ssize(BULLETS)];
}

GfxAlignment getAlignment(const Attributes& attributes, GfxAlignment fallback)
{
    const auto align = attributes.find("align");
    if (align == attributes.end()) {
        return fallback;
    }
    // A value other than left or right, even a misspelt one, means centred; the fallback is for a
    // missing attribute only.
    return align->second == "left" ? align_Left : align->second == "right" ? align_Right : align_Center;
}

// A width that is missing, not a number or not positive gives way to the width of the content.
// Both are measured in the bold font, because readRow() measures a th cell before it makes it
// bold.
int getColumnWidth(const simple_string& width_attribute, const RichText& content)
{
    int ems = 0;
    if (strToInteger(width_attribute, ems) && ems > 0) {
        return std::min(ems, MAX_COLUMN_EMS) * font_m_width[font_Bold];
    }
    return font_table[font_Bold]->getTextWidth(content.getText());
}

/// Renders a page by recursive descent. A function for an element is called behind the element's name, and consumes
/// it up to and including its end. Any end tag ends the innermost element.
class HelpPageRenderer {
public:
    HelpPageRenderer(RichDocument& doc, XmlReader& reader) : doc(doc), reader(reader) {}

    void renderBody();

private:
    void advance();
    // xml_Eof and xml_Unknown count as ends too, so loops over content stop there without waiting
    // for an end tag.
    bool isAtEnd() const { return token == xml_TagEnd || token == xml_Eof || token == xml_Unknown; }
    bool isInElement();
    bool isTag(const char* name);
    Attributes readAttributes();
    void skipElement();
    void skipToEnd();

    void renderBlock();
    bool renderNestedBlock(int level, Paragraph& before);
    void renderHeading(const RichText& text);
    void renderParagraph();
    void renderItemContent(int margin, int level);
    bool renderFlowElement(Paragraph& para);
    void flushParagraph(Paragraph& para);
    void renderPicture();
    void renderPreformatted(int level);

    void collectPiece(Paragraph& para, bool pre);
    RichText collectInline(bool pre);
    RichText renderInlineElement(bool pre);

    bool findItem(const char* name);
    void renderLabelledItem(const RichText& label, const char* gap, int indent, int level);
    void renderBulletList(int level);
    void renderNumberedList(int level);
    void renderDefinitionList(int level);
    void renderKeyList(int level);

    void renderTable(int level);
    std::vector<Cell> readRow(std::vector<int>& widths);
    void placeRow(const std::vector<Cell>& cells, const std::vector<int>& widths, GfxAlignment align);

    RichDocument& doc;
    XmlReader& reader;
    XmlToken token = xml_Eof;
    int depth = 0;
};

// Tokens

void HelpPageRenderer::advance()
{
    // The end tag of an element that is too deep is as deep as its start tag.
    bool too_deep = false;
    // Counts a start tag before the test and an end tag after it. Inside 64 open elements a
    // further start tag makes 65 and is dropped; its end tag is still tested at 65, dropped too,
    // and brings the depth back to 64. Callers thus see balanced tags.
    do {
        token = reader.readNext();
        depth += token == xml_TagStart ? 1 : 0;
        too_deep = depth > MAX_DEPTH;
        depth -= token == xml_TagEnd ? 1 : 0;
    } while (too_deep && token != xml_Eof);
}

/// The condition of a loop over an element's content. It consumes the end.
bool HelpPageRenderer::isInElement()
{
    if (!isAtEnd()) {
        return true;
    }
    advance();
    return false;
}

/// Consumes the start of an element with that name.
bool HelpPageRenderer::isTag(const char* name)
{
    if (token != xml_TagStart || reader.getTag() != name) {
        return false;
    }
    advance();
    return true;
}

// Must run right behind the start tag, since collectPiece() and skipElement() throw attributes
// away. Of a repeated name the last value counts.
Attributes HelpPageRenderer::readAttributes()
{
    Attributes attributes;
    for (; token == xml_TagAttribute; advance()) {
        attributes[reader.getName()] = reader.getValue();
    }
    return attributes;
}

/// Consumes the whole element at a start tag, else one token.
void HelpPageRenderer::skipElement()
{
    // Counts nesting: a start tag within the element makes 2, its end 1, and the element's own end
    // 0, which stops the loop. A text leaves it at 0 and so takes one token.
    int open = 0;
    do {
        open += token == xml_TagStart ? 1 : token == xml_TagEnd ? -1 : 0;
        advance();
    } while (open > 0 && token != xml_Eof);
}

/// For the elements that have no content.
void HelpPageRenderer::skipToEnd()
{
    while (token != xml_TagEnd && token != xml_Eof) {
        advance();
    }
    advance();
}

// Blocks

void HelpPageRenderer::renderBody()
{
    // The first advance() leaves the page's id attribute. Further attributes of the page, like
    // text outside a block, are dropped by renderBlock() one token at a time.
    for (advance(); !isAtEnd();) {
        renderBlock();
    }
}

void HelpPageRenderer::renderBlock()
{
    Paragraph nothing;
    if (isTag("h1")) {
        renderHeading(collectInline(false).withStyle(sty_Big).withStyle(sty_Bold));
    } else if (isTag("h2")) {
        renderHeading(collectInline(false).withStyle(sty_Bold));
    } else if (isTag("h3")) {
        renderHeading(collectInline(false).withStyle(sty_Underline));
    } else if (isTag("p")) {
        renderParagraph();
    } else if (isTag("img")) {
        renderPicture();
    } else if (!renderNestedBlock(0, nothing)) {
        // An unknown block is dropped with its content, whereas renderInlineElement() keeps the
        // content of an unknown element.
        skipElement();
    }
}

/// The blocks that may also stand in a list item. False, with nothing consumed, if none of them is next.
bool HelpPageRenderer::renderNestedBlock(int level, Paragraph& before)
{
    static constexpr struct {
        const char* tag;
        void (HelpPageRenderer::*render)(int level);
    } BLOCKS[] = {
        {"ul", &HelpPageRenderer::renderBulletList},     {"ol", &HelpPageRenderer::renderNumberedList},
        {"dl", &HelpPageRenderer::renderDefinitionList}, {"kl", &HelpPageRenderer::renderKeyList},
        {"table", &HelpPageRenderer::renderTable},       {"pre", &HelpPageRenderer::renderPreformatted},
    };
    for (const auto& block : BLOCKS) {
        if (isTag(block.tag)) {
            // The item's text so far must reach the document before the nested block does.
            flushParagraph(before);
            (this->*block.render)(level);
            return true;
        }
    }
    return false;
}

void HelpPageRenderer::renderHeading(const RichText& text)
{
    doc.add(text);
    doc.addParagraph();
}

void HelpPageRenderer::renderParagraph()
{
    Paragraph para;
    // Blocks are not looked for here, so a list inside a p comes out as running text.
    while (isInElement()) {
        renderFlowElement(para);
    }
    doc.add(para.text);
    doc.addParagraph();
}

void HelpPageRenderer::renderItemContent(int margin, int level)
{
    const int old_margin = doc.left_margin;
    doc.setLeftMargin(margin);

    Paragraph para;
    bool had_picture = false;
    while (isInElement()) {
        if (!renderNestedBlock(level, para)) {
            had_picture |= renderFlowElement(para);
        }
    }
    // flushParagraph() breaks the line only behind text, so an item with nothing after its picture
    // gets its newline here.
    if (had_picture && para.text.empty()) {
        doc.addNewline();
    }
    flushParagraph(para);
    doc.setLeftMargin(old_margin);
}

/// Takes the next piece of a paragraph or an item. True if it was a picture.
bool HelpPageRenderer::renderFlowElement(Paragraph& para)
{
    if (isTag("img")) {
        doc.add(para.text);
        para.text.clear();
        renderPicture();
        return true;
    }
    if (isTag("br")) {
        flushParagraph(para);
        skipToEnd();
    } else {
        collectPiece(para, false);
    }
    return false;
}

void HelpPageRenderer::flushParagraph(Paragraph& para)
{
    // An empty paragraph adds nothing, so two br elements in a row break the line once.
    if (!para.text.empty()) {
        doc.add(para.text);
        doc.addNewline();
    }
    para = Paragraph();
}

void HelpPageRenderer::renderPicture()
{
    // Read before skipToEnd(), which would discard them. The element is consumed before the
    // lookup, so a missing picture leaves the reader in step.
    Attributes attributes = readAttributes();
    skipToEnd();
    const Ptr<GfxPixmap> pixmap = res_manager.getPixmap(ResId(attributes["src"]));
    if (!pixmap) {
        return;
    }
    const Ptr<RichDocumentBlockObject> object = new RichDocumentImageObject(pixmap);
    const GfxAlignment align = getAlignment(attributes, align_Center);
    if (align == align_Center) {
        doc.addCenteredObject(object);
    } else {
        doc.addFloatingObject(object, align == align_Left);
    }
}

void HelpPageRenderer::renderPreformatted(int)
{
    const bool is_script = readAttributes()["class"] == "zvscript";
    RichText text = collectInline(true);
    if (is_script) {
        // std::exchange() hands over the plain text and leaves `text` empty to receive the
        // highlighted one.
        highlightScript(std::exchange(text, RichText()), text);
    }

    const int old_margin = doc.left_margin;
    doc.setLeftMargin(old_margin + em(2));
    doc.addPreformatted(text.withStyle(sty_Fixed));
    doc.addNewline();
    doc.setLeftMargin(old_margin);
}

// Inline content

/// Takes a text or an inline element. Comments, instructions and attributes leave no trace.
void HelpPageRenderer::collectPiece(Paragraph& para, bool pre)
{
    if (token == xml_TagStart) {
        // renderInlineElement() has consumed the element's end, so an advance() here would swallow
        // the token behind it. A blank that follows the element must survive, hence last_blank
        // becomes false.
        para.text.append(renderInlineElement(pre));
        para.last_blank = false;
        return;
    }
    if (token == xml_Text && pre) {
        para.text.append(reader.getValue());
    } else if (token == xml_Text) {
        appendCollapsedText(para.text, para.last_blank, reader.getValue());
    }
    advance();
}

RichText HelpPageRenderer::collectInline(bool pre)
{
    Paragraph para;
    while (isInElement()) {
        collectPiece(para, pre);
    }
    return std::move(para.text);
}

/// Called at the start tag. An element that we do not know stands for its content.
RichText HelpPageRenderer::renderInlineElement(bool pre)
{
    const simple_string tag = reader.getTag();
    advance();
    Attributes attributes = readAttributes();
    RichText content = collectInline(pre);
    if (tag == "a") {
        content.withLink(attributes["href"]);
    } else if (tag == "b" || tag == "em") {
        content.withStyle(sty_Bold);
    } else if (tag == "tt") {
        content.withStyle(sty_Fixed);
    } else if (tag == "kbd" || tag == "key") {
        content = formatKeyText(content.getText());
    } else if (tag == "font") {
        content.withColor(getColorByName(attributes["color"]));
    }
    return content;
}

// Lists

/// Moves into the next item. False behind the end of the list.
bool HelpPageRenderer::findItem(const char* name)
{
    // Goes on from where the last item ended, so the caller must consume an item before it asks
    // for the next.
    for (; isInElement(); advance()) {
        if (isTag(name)) {
            return true;
        }
    }
    return false;
}

/// The text starts behind the label and goes on at the indent.
void HelpPageRenderer::renderLabelledItem(const RichText& label, const char* gap, int indent, int level)
{
    doc.addAt(doc.left_margin, label);
    doc.add(gap);
    // The next level gives nested lists another bullet and, being above 0, no extra newline
    // between their items.
    renderItemContent(doc.left_margin + indent, level + 1);
    if (level == 0) {
        doc.addNewline();
    }
}

void HelpPageRenderer::renderBulletList(int level)
{
    const simple_string bullet = getBullet(level);
    while (findItem("li")) {
        renderLabelledItem(bullet, " ", font_table[font_Normal]->getTextWidth(bullet + " "), level);
    }
}

void HelpPageRenderer::renderNumberedList(int level)
{
    for (int number = 1; findItem("li"); ++number) {
        // One and a half ems in whole pixels: with an m of 9 pixels, 27 / 2 gives 13.
        renderLabelledItem(intToString(number), ". ", em(3) / 2, level);
    }
}

void HelpPageRenderer::renderDefinitionList(int level)
{
    while (findItem("di")) {
        renderLabelledItem(RichText(readAttributes()["term"]).withStyle(sty_Bold), " ", em(3) / 2, level);
    }
}

void HelpPageRenderer::renderKeyList(int level)
{
    const int margin = doc.left_margin + em(5);
    while (findItem("ki")) {
        doc.addAt(doc.left_margin, getBullet(level));
        doc.add(" ");
        doc.add(formatKeyText(readAttributes()["key"]));
        // A key that ends at or just before the column would touch its text, so it gets a line of its own like a
        // longer one.
        doc.tabTo(margin, em(1) / 2);
        renderItemContent(margin, level + 1);
    }
    if (level == 0) {
        doc.addNewline();
    }
}

// Tables

void HelpPageRenderer::renderTable(int)
{
    const GfxAlignment align = getAlignment(readAttributes(), align_Center);
    std::vector<int> widths;
    while (isInElement()) {
        if (isTag("tr")) {
            // placeRow() takes `widths` by reference, so it sees the columns that readRow() adds,
            // whichever argument is evaluated first. Later rows reuse them.
            placeRow(readRow(widths), widths, align);
        } else {
            skipElement();
        }
    }
    doc.addNewline();
}

/// The first cell of a column fixes its width.
std::vector<Cell> HelpPageRenderer::readRow(std::vector<int>& widths)
{
    std::vector<Cell> cells;
    // The returned reference holds until the next cell is pushed, so the caller must set the style
    // at once.
    const auto read_cell = [&](GfxAlignment usual_align) -> RichText& {
        Attributes attributes = readAttributes();
        cells.push_back({collectInline(false), getAlignment(attributes, usual_align)});
        // Each cell adds at most one width, so widths[i] exists for every cell i, as placeRow()
        // requires. With rows of two and then three cells, the third column takes its width from
        // the second row.
        if (widths.size() < cells.size()) {
            widths.push_back(getColumnWidth(attributes["width"], cells.back().text));
        }
        return cells.back().text;
    };
    while (isInElement()) {
        if (isTag("th")) {
            read_cell(align_Center).withStyle(sty_Bold);
        } else if (isTag("td")) {
            read_cell(align_Left);
        } else if (isTag("tn")) {
            read_cell(align_Right);
        } else {
            skipElement();
        }
    }
    return cells;
}

void HelpPageRenderer::placeRow(const std::vector<Cell>& cells, const std::vector<int>& widths, GfxAlignment align)
{
    if (cells.empty()) {
        return;
    }
    const int old_left = doc.left_margin;
    const int old_right = doc.right_margin;
    // The loop takes a gap off for the last column too, so one is added first. On a page of 400
    // with margins of 10 and columns of 100 and 50, 385 - 105 - 55 leaves 225.
    int spare = doc.page_width - old_left - old_right + COLUMN_GAP;
    for (size_t i = 0; i < cells.size(); ++i) {
        spare -= widths[i] + COLUMN_GAP;
    }

    // Works only with align_Left, align_Center and align_Right as 0, 1 and 2: the 225 to spare
    // give 10, 122 or 235 as the start. A row too wide for the page starts at the left margin.
    int x = old_left + std::max(spare, 0) * align / 2;
    for (size_t i = 0; i < cells.size(); ++i) {
        doc.setLeftMargin(x);
        // Confines the cell to its column: at x = 122 with a width of 100, the right margin is 400
        // - 222 = 178. A column that reaches beyond the page's edge gets 0.
        doc.right_margin = std::max(doc.page_width - x - widths[i], 0);
        if (cells[i].align == align_Left) {
            doc.addAt(x, cells[i].text);
            doc.flush();
        } else if (cells[i].align == align_Center) {
            doc.addCentered(x + widths[i] / 2, cells[i].text);
        } else {
            doc.addRight(x + widths[i], cells[i].text);
        }
        x += widths[i] + COLUMN_GAP;
    }
    doc.setLeftMargin(old_left);
    doc.right_margin = old_right;
    doc.addNewline();
}

/// Stops at the page's `id` attribute.
bool findPage(XmlReader& reader, const simple_string& id)
{
    bool in_page = false;
    for (XmlToken token = reader.readNext(); token != xml_Eof; token = reader.readNext()) {
        if (token == xml_TagStart) {
            // Another element's start tag clears this, so an id inside a page is not taken for the
            // page's own.
            in_page = reader.getTag() == "page";
        } else if (token == xml_TagAttribute && in_page && reader.getName() == "id" && reader.getValue() == id) {
            return true;
        }
    }
    return false;
}

} // namespace

void renderHelpPage(RichDocument& doc, XmlReader& reader, const simple_string& id)
{
    if (findPage(reader, id)) {
        HelpPageRenderer(doc, reader).renderBody();
        doc.finish();
    } else {
        renderHelpError(doc, strFormat(translate("The help page \"%s\" could not be found within the help file."), id));
    }
}

void renderHelpError(RichDocument& doc, const simple_string& message)
{
    doc.add(RichText(translate("Error")).withStyle(sty_Big).withStyle(sty_Bold));
    doc.addParagraph();
    doc.add(message);
    doc.finish();
}
