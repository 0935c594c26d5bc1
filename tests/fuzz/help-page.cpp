// A help file: its first page laid out and drawn as the help window shows it, scrolled from the top to the bottom,
// with every link visited.

#include "gfx/context.h"
#include "gfx/pixmap.h"
#include "io/memory-stream.h"
#include "support/fuzz-game.h"
#include "ui/help-renderer.h"
#include "ui/rich-document.h"
#include "ui/skin.h"
#include "util/xml-reader.h"

namespace {

/// What the help window would open: the first page of the file, or the index page if it has none.
simple_string findFirstPage(FuzzInput input)
{
    const Ptr<MemoryStream> stream = makeInputStream(input);
    XmlReader reader(*stream);
    for (XmlToken token; (token = reader.readNext()) != xml_Eof;) {
        if (token == xml_TagAttribute && reader.getTag() == "page" && reader.getName() == "id") {
            return reader.getValue();
        }
    }
    return "help";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    installShippedResources();
    GfxPixmap& canvas = *getDrawingCanvas();
    const GfxRect area(0, 0, canvas.getSize().x, canvas.getSize().y);

    RichDocument document;
    document.page_width = area.w;
    const Ptr<MemoryStream> stream = makeInputStream({data, size});
    XmlReader reader(*stream);
    renderHelpPage(document, reader, findFirstPage({data, size}));

    GfxContext ctx(canvas, getDefaultSkin());
    for (int skip = 0; skip < document.pen_y + area.h; skip += area.h) {
        document.draw(ctx, area, skip);
    }
    for (int link = document.findNextLink(RichDocument::NO_LINK); document.isLink(link);
         link = document.findNextLink(link)) {
        (void)document.getLinkTarget(link);
        document.setLinkState(link, word_HoveredLink);
    }
    return 0;
}
