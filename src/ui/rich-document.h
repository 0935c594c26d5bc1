#pragma once

#include "gfx/geometry.h"
#include "tolvek/ptr.h"
#include "ui/rich-text.h"
#include "ui/rich-word.h"

#include <vector>

class GfxPixmap;
struct GfxContext;

/// Something that takes a rectangle of a RichDocument.
class RichDocumentBlockObject : public Object {
public:
    virtual GfxPoint getSize() const = 0;

    /// `area` is on the context's canvas.
    virtual void draw(GfxContext& ctx, GfxRect area) = 0;
};

/// A picture, or a small red frame if that is null.
class RichDocumentImageObject : public RichDocumentBlockObject {
public:
    explicit RichDocumentImageObject(const Ptr<GfxPixmap>& pixmap);
    ~RichDocumentImageObject() override;

    GfxPoint getSize() const override;
    void draw(GfxContext& ctx, GfxRect area) override;

private:
    Ptr<GfxPixmap> pixmap;
};

struct RichDocumentBlock {
    enum Side { side_Right, side_Left, side_Center };

    Side side;
    GfxPoint position;
    GfxPoint size;
    Ptr<RichDocumentBlockObject> object;
};

/// Rich text and pictures, laid out on a page. Coordinates are pixels from the page's top left corner.
///
/// Content is laid out as it is added and never again: set `page_width`, add everything, then call finish().
class RichDocument {
public:
    /// A link is known by its index. Any number that is not the index of a link behaves like this one.
    static constexpr int NO_LINK = -1;

    /// Keeps the page width.
    void clear();

    /// Breaks lines at blanks and newlines. Pieces with no blank between them stay together.
    void add(const RichText& text);

    /// Ends the line; on an empty line it leaves half a line free.
    void addNewline();
    void addParagraph();

    /// Moves the pen to x, counted from a picture at the left edge if there is one. Starts a new line if the text
    /// has already passed that point, or ends less than `min_gap` before it.
    void tabTo(int x, int min_gap = 0);

    /// The text starts at x (see tabTo), ends at x, or has its middle at x. The latter two never move it to the left.
    void addAt(int x, const RichText& text);
    void addRight(int x, const RichText& text);
    void addCentered(int x, const RichText& text);

    /// Starts and ends at the left margin, and breaks lines only at newlines.
    void addPreformatted(const RichText& text);

    /// Settles the text so far where it stands, so that a change of the margins no longer affects it.
    void flush();

    /// A pen at the start of the line moves along.
    void setLeftMargin(int margin);

    /// Text flows round the object. It waits for the next line, and for the objects before it at that edge.
    void addFloatingObject(const Ptr<RichDocumentBlockObject>& object, bool left);
    void addCenteredObject(const Ptr<RichDocumentBlockObject>& object);

    /// Ends the last line and moves the pen below all objects.
    void finish();

    /// Draws what falls into `area` when the first `skip` pixels are scrolled off its top. It draws no background and
    /// does not clip. The context's colour scheme is meant to be a skin; its font and colour are changed.
    void draw(GfxContext& ctx, GfxRect area, int skip) const;

    bool isLink(int index) const;
    int findLinkAt(int x, int y) const;
    simple_string getLinkTarget(int index) const;

    /// `state` is word_Link, word_HoveredLink or word_SelectedLink.
    void setLinkState(int index, RichWordFlags state);

    /// Whether a word of the link reaches into the rectangle.
    bool isLinkVisible(int index, const GfxRect& rect) const;

    /// The nearest link that is visible in the rectangle. NO_LINK stands for the start or the end of the document.
    int findNextLink(int from, const GfxRect& rect = WHOLE_PAGE) const;
    int findPreviousLink(int from, const GfxRect& rect = WHOLE_PAGE) const;

    /// What has been placed so far.
    const std::vector<RichDocumentWord>& getWords() const { return words; }
    const std::vector<RichDocumentBlock>& getBlocks() const { return blocks; }

    int page_width = 100;
    int left_margin = 0;
    int right_margin = 0;

    /// Only to be read: the top of the current line, and after finish() the height of the document.
    int pen_y = 0;

private:
    static constexpr GfxRect WHOLE_PAGE{0, 0, 65520, 65520};

    /// An edge of the page, and the object that floats there beside the pen.
    struct Edge {
        RichDocumentBlock::Side side;
        size_t next = 0; ///< No block before this one waits for the edge.
        int width = 0;
        int height = 0; ///< What is left of it below pen_y.
    };

    int getLineStart() const { return left_margin + left_edge.width; }
    int getLineEnd() const { return page_width - right_margin - right_edge.width; }
    int countLinkWords(int index) const;

    void addLines(const RichText& text, bool wrap);
    void flow();
    bool breakAtBlank(size_t count, int end_x);
    void place(size_t count);
    void shiftWords(size_t first, int distance);
    void finishLine();
    void moveDown(int distance);
    void passFloat(Edge& edge, int distance);
    RichDocumentBlock* findWaitingFloat(Edge& edge);
    void placeWaitingFloat(Edge& edge);

    std::vector<RichDocumentWord> words;
    std::vector<RichDocumentWord> pending; ///< The tail of the line, which may still move to the next one.
    std::vector<RichDocumentBlock> blocks;
    int pen_x = 0;
    size_t line_start = 0; ///< The first word of the current line.
    Edge right_edge{RichDocumentBlock::side_Right};
    Edge left_edge{RichDocumentBlock::side_Left};
};
