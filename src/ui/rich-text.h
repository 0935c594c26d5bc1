#pragma once

#include "tolvek/owning-ptr-vector.h"
#include "tolvek/string.h"

#include <memory>
#include <utility>

/// Any other number is a style without effect.
enum RichTextStyle {
    sty_Bold = 0,
    sty_Underline = 2,
    sty_Big = 3,
    sty_Fixed = 4, ///< Wins over sty_Bold and sty_Big.
    sty_Key = 5,   ///< Framed like the cap of a key.
};

/// Something that holds for the bytes [start, end) of a RichText.
class RichTextAttribute {
public:
    virtual ~RichTextAttribute() = default;

    /// The same value, covering nothing.
    virtual std::unique_ptr<RichTextAttribute> clone() const = 0;

    size_t start = 0;
    size_t end = 0;
};

class RichTextColorAttribute : public RichTextAttribute {
public:
    explicit RichTextColorAttribute(int color) : color(color) {}
    std::unique_ptr<RichTextAttribute> clone() const override;

    const int color; ///< An index into the colour scheme that the text is drawn with; 0 is plain text.
};

class RichTextStyleAttribute : public RichTextAttribute {
public:
    explicit RichTextStyleAttribute(int style) : style(style) {}
    std::unique_ptr<RichTextAttribute> clone() const override;

    const int style; ///< A RichTextStyle.
};

class RichTextLinkAttribute : public RichTextAttribute {
public:
    explicit RichTextLinkAttribute(simple_string target) : target(std::move(target)) {}
    std::unique_ptr<RichTextAttribute> clone() const override;

    const simple_string target;
};

/// Is told a RichText from left to right. An answer of false ends the walk.
class RichTextVisitor {
public:
    virtual ~RichTextVisitor() = default;

    virtual bool visitText(const simple_string& piece) = 0;
    virtual bool visitAttributeStart(const RichTextAttribute& attribute) = 0;
    virtual bool visitAttributeEnd(const RichTextAttribute& attribute) = 0;
};

/// UTF-8 text with nested runs of colour, style and links. Positions count bytes.
///
///     document.add(RichText(translate("Ship")).withStyle(sty_Bold) + ": " + RichText(color, name));
class RichText {
public:
    RichText() = default;
    RichText(const char* text) : text(text) {}
    RichText(const simple_string& text) : text(text) {}
    RichText(int color, const simple_string& text);
    RichText(const RichText& other);
    RichText(RichText&& other) noexcept = default;

    /// The same as src.substr(pos, n).
    RichText(const RichText& src, size_t pos, size_t n);

    RichText& operator=(RichText other) noexcept;
    void swap(RichText& other) noexcept;

    /// Puts a run round all the text so far. An empty text takes none.
    RichText& withAttribute(std::unique_ptr<RichTextAttribute> attribute);
    RichText& withStyle(int style);
    RichText& withColor(int color);
    RichText& withLink(const simple_string& target);

    /// The runs that are there do not grow.
    RichText& append(const RichText& other);
    RichText& append(int color, const simple_string& more);

    /// A run across the gap becomes two. Nothing happens if `pos` is beyond the text.
    RichText& erase(size_t pos, size_t n = simple_string::npos);
    RichText& clear();

    /// Runs are cut to the piece, and dropped if nothing of them is left. `pos` must not be beyond the end.
    RichText substr(size_t pos, size_t n = simple_string::npos) const { return {*this, pos, n}; }

    const simple_string& getText() const { return text; }
    bool empty() const { return text.empty(); }

    /// Runs end innermost first. One that starts at the end of the text is not reported.
    RichTextVisitor& visit(RichTextVisitor& visitor) const;

    /// One of the two may be a plain text.
    friend RichText operator+(RichText left, const RichText& right)
    {
        left.append(right);
        return left;
    }

private:
    void addRun(const RichTextAttribute& attribute, size_t start, size_t end);

    simple_string text;
    OwningPtrVector<RichTextAttribute> attributes; ///< By start; a run comes before those that it encloses.
};
