/*
 * Checks the keys, links and history of the help window against small pages made here, and the
 * shipped help files against each other. A page name such as "t:long" is looked up in the resource
 * "help.t", named by the part before the first colon. Most tests open a page through browse(), act
 * on it in a script and read the visible text back from the screen. The script has to leave the
 * help window on top, because browse() then closes it with Escape.
 */
#include "client/dialogs/help-dialog.h"

#include "io/exceptions.h"
#include "io/memory-stream.h"
#include "resmgr/manager.h"
#include "support/base/paths.h"
#include "support/ui/ui-test.h"
#include "ui/dialog.h"
#include "ui/rich-document-widget.h"
#include "ui/widgets/input-line.h"
#include "util/xml-reader.h"

#include <algorithm>
#include <filesystem>
#include <set>

namespace {

constexpr int NO_LINK = RichDocument::NO_LINK;
// Has to match the id of the dialog's Back button, which canGoBack() looks up and dereferences
// without a check.
constexpr int ID_BACK = 100;

UIRichDocument* findViewer(UIBaseWidget& widget)
{
    auto* viewer = dynamic_cast<UIRichDocument*>(&widget);
    for (UIBaseWidget* child = widget.getFirstChild(); child && !viewer; child = child->getNext()) {
        viewer = findViewer(*child);
    }
    return viewer;
}

class HelpTest : public UITest {
protected:
    void browse(const simple_string& page, const std::function<void()>& script)
    {
        play([&] { doHelpDialog(page); },
             [&] {
                 script();
                 press(key_Escape);
             });
    }

    static UIRichDocument& getViewer() { return *findViewer(*ui_root); }
    // Sees what is on the screen, not the whole document, so for a long page with numbered lines
    // equal texts also mean an equal scroll position.
    std::string readPage() { return readArea(getViewer().getExtent()); }
};

/// Fails after its first read.
class FailingStream : public MemoryStream {
public:
    using MemoryStream::MemoryStream;

    // The first read starts at position 0 and succeeds; by the next one the position has moved, so
    // it throws even if no data is left. The reader thus gets the start of a page before the
    // failure.
    size_t read(void* buffer, size_t size) override
    {
        if (getPos() > 0) {
            throw FileIOException("help", "Read error");
        }
        return MemoryStream::read(buffer, size);
    }
};

class SampleHelp : public ResSimpleProvider {
public:
    Ptr<Stream> openStream(const ResId& id) override
    {
        if (id.name == "help.damaged") {
            return new FailingStream("<page id='damaged:x'><p>Begun</p><p>");
        }
        if (id.name == "help.locked") {
            throw FileOpenException("help", "Permission denied");
        }
        simple_string xml = "<page id='t:long'>";
        for (int i = 0; i < 40; ++i) {
            xml += "<p>Line " + std::to_string(i) + (i == 20 ? " <a href='t:short'>onward</a></p>" : "</p>");
        }
        // The id t:a:b has a second colon that belongs to the page name. t:loop links to itself,
        // so a test can make as many jumps as it wants.
        xml += "</page><page id='t:short'><p>Short</p></page>"
               "<page id='t:a:b'><p><a href='t:loop'>Start</a></p></page>"
               "<page id='t:loop'><p><a href='t:loop'>Again</a></p></page>";
        return id.name == "help.t" ? new MemoryStream(xml) : nullptr;
    }
};

class HelpDialogTest : public HelpTest {
protected:
    HelpDialogTest() { res_manager.addProvider(new SampleHelp); }

    static bool canGoBack() { return !ui_root->findById(ID_BACK)->hasState(st_Disabled); }
};

TEST_F(HelpDialogTest, FollowsALinkByKeyAndGoesBackToTheSamePlace)
{
    browse("t:long", [&] {
        EXPECT_EQ(getTitle(), "Help");
        EXPECT_FALSE(canGoBack());
        press(key_PageDown);
        press(key_Down, 3);
        press(key_Tab);
        const std::string before = readPage();

        // Enter follows the link again in the second round without another Tab, so going back has
        // to restore the selected link as well as the position.
        for (const int back_key : {key_Backspace, int{'b'}}) {
            press(key_Enter);
            EXPECT_EQ(readPage(), "Short");
            EXPECT_TRUE(canGoBack());
            EXPECT_TRUE(isUpToDate());

            press(back_key);
            EXPECT_EQ(getViewer().getTop(), 23);
            EXPECT_EQ(readPage(), before);
            EXPECT_FALSE(canGoBack());
        }
        press(key_Backspace);
        EXPECT_EQ(readPage(), before);
    });
}

TEST_F(HelpDialogTest, WorksByMouseAlone)
{
    play([] { doHelpDialog("t:long"); },
         [&] {
             press(key_WheelDown, 15);
             click("onward");
             EXPECT_EQ(readPage(), "Short");
             // The mouse still rests where the link was, but the new page has none there.
             EXPECT_EQ(getViewer().getHoveredLink(), NO_LINK);
             click("Back");
             EXPECT_EQ(getViewer().getTop(), 15);
             EXPECT_TRUE(shows("onward"));
             click("Close");
         });
}

TEST_F(HelpDialogTest, RemembersThirtyTwoPages)
{
    // The history holds 32 entries. After 32 jumps these are t:a:b and 31 times t:loop, so 32
    // steps back end at "Start". The 33rd jump pushes t:a:b out, and the same steps end at
    // "Again".
    for (const int jumps : {32, 33}) {
        browse("t:a:b", [&] {
            for (int i = 0; i < jumps; ++i) {
                press(key_Tab);
                press(key_Enter);
            }
            press(key_Backspace, 31);
            EXPECT_TRUE(canGoBack());
            press(key_Backspace);
            EXPECT_FALSE(canGoBack());
            EXPECT_EQ(readPage(), jumps == 32 ? "Start" : "Again");
        });
    }
}

TEST_F(HelpDialogTest, AsksForAPage)
{
    browse("t:short", [&] {
        press('g');
        EXPECT_TRUE(shows("Enter page name:"));
        press(key_Escape);
        EXPECT_FALSE(canGoBack());

        press('g');
        type("t:lon");
        press(key_Enter);
        EXPECT_EQ(readPage(), "Error The help page \"t:lon\" could not be found within the help file.");

        // The prompt comes up with the last input, "t:lon"; End and one letter complete it to
        // "t:long".
        press('g');
        press(key_End);
        type("g");
        press(key_Enter);
        EXPECT_TRUE(shows("Line 0"));

        press(key_F1);
        EXPECT_TRUE(shows("Topics"));
        press(key_Backspace, 3);
        EXPECT_EQ(readPage(), "Short");
    });
}

TEST_F(HelpDialogTest, SaysWhenTheFileCannotBeRead)
{
    // In turn: no stream, an exception on opening, one in the middle of reading, and a name with
    // path parts. The damaged page must not show the "Begun" it had already read.
    for (const char* page : {"missing:x", "locked:x", "damaged:x", "/../index:x"}) {
        browse(page, [&] { EXPECT_EQ(readPage(), "Error The help file could not be opened.") << page; });
    }
}

TEST_F(HelpDialogTest, TheHelpWidgetLeavesLettersToAnInputLine)
{
    UIDialog dialog("Editor");
    dialog.getContent().addNew<WHelpWidget>("t:short");
    auto& input = dialog.getContent().addNew<UIInputLine>(10, 0, 0, 1);
    // If no help opens, the ASSERT leaves the function before the Escape, which would go to the
    // editor instead.
    const auto expect_help = [&](int key) {
        press(key);
        ASSERT_EQ(getTitle(), "Help") << key;
        EXPECT_EQ(readPage(), "Short");
        press(key_Escape);
    };
    showWindow(dialog, [&] {
        input.requestFocus();
        type("h");
        EXPECT_EQ(input.getText(), "h");
        expect_help(km_Alt | 'h');
        expect_help(key_F1);

        dialog.removeChild(input);
        expect_help('h');
        expect_help('H');
    });
}

class ShippedHelpTest : public HelpTest {
protected:
    /// The values of an attribute of an element, from all the help files.
    static std::multiset<simple_string> collect(const char* element, const char* attribute)
    {
        // An entry intro.xml becomes the resource "help.intro"; the main file is plain "help".
        std::vector<simple_string> files = {"help"};
        for (const auto& entry : std::filesystem::directory_iterator(shippedPath("resource/help"))) {
            files.emplace_back("help." + entry.path().stem().string());
        }
        std::multiset<simple_string> values;
        for (const simple_string& file : files) {
            const Ptr<Stream> stream = res_manager.openStream(ResId(file));
            XmlReader reader(*stream);
            std::vector<simple_string> open;
            for (XmlToken token = reader.readNext(); token != xml_Eof; token = reader.readNext()) {
                if (token == xml_TagStart) {
                    open.push_back(reader.getTag());
                } else if (token == xml_TagAttribute && open.back() == element && reader.getName() == attribute) {
                    values.insert(reader.getValue());
                } else if (token == xml_TagEnd && (open.empty() || open.back() != reader.getTag())) {
                    // If a p ends while the b inside it is still open, the tags do not match; the
                    // position then helps to find the place.
                    ADD_FAILURE() << file << ": stray </" << reader.getTag() << "> near byte " << stream->getPos();
                    return values;
                } else if (token == xml_TagEnd) {
                    open.pop_back();
                }
            }
        }
        return values;
    }

    /// Nothing may stick out of the page or cover something else.
    static void expectTidy(const RichDocument& document)
    {
        std::vector<GfxRect> taken;
        // A box is compared with the earlier ones and added afterwards; the other way round it
        // would intersect itself.
        const auto claim = [&](const GfxRect& box, const simple_string& what) {
            EXPECT_LE(box.getRight(), document.page_width) << what;
            EXPECT_TRUE(std::ranges::none_of(taken, [&](const GfxRect& r) { return r.intersects(box); })) << what;
            taken.push_back(box);
        };
        for (const RichDocumentBlock& block : document.getBlocks()) {
            claim(GfxRect(block.position, block.size), "a picture");
        }
        for (const RichDocumentWord& word : document.getWords()) {
            // The boxes of different fonts overlap by a little.
            claim(GfxRect(word.x, word.y + word.getHeight() / 4, word.width, word.getHeight() / 2), word.text);
        }
    }

    void takePictures(const simple_string& page)
    {
        std::string name = "help-" + std::string(page.view());
        std::ranges::replace(name, ':', '-');
        // The start value of -1 makes sure of a first picture. With tops 0, 20 and 33, the next
        // PageDown stays at 33 and ends the loop after three pictures.
        for (int top = -1, number = 1; top != getViewer().getTop(); press(key_PageDown)) {
            top = getViewer().getTop();
            snapshot(name + "-" + std::to_string(number++));
        }
    }
};

TEST_F(ShippedHelpTest, EveryPageIsTidyAndLinkedAndEveryLinkLeadsToAPage)
{
    const std::multiset<simple_string> pages = collect("page", "id");
    // The start page counts as reached without a link. Names are inserted once each, so the final
    // comparison fails for a page no link leads to, a link to no page, and an id used twice.
    std::multiset<simple_string> reached = {"help"};
    for (std::vector<simple_string> to_visit = {"help"}; !to_visit.empty();) {
        const simple_string page = to_visit.back();
        to_visit.pop_back();
        browse(page, [&] {
            SCOPED_TRACE(page);
            const RichDocument& document = getViewer().document;
            EXPECT_NE(document.getWords().at(0).text, "Error");
            expectTidy(document);
            takePictures(page);
            for (int link = document.findNextLink(NO_LINK); link != NO_LINK; link = document.findNextLink(link)) {
                if (!reached.contains(document.getLinkTarget(link))) {
                    to_visit.push_back(*reached.insert(document.getLinkTarget(link)));
                }
            }
        });
    }
    EXPECT_EQ(reached, pages);
}

TEST_F(ShippedHelpTest, EveryPictureExists)
{
    const std::multiset<simple_string> pictures = collect("img", "src");
    // An empty set would let the loop pass without checking anything.
    EXPECT_FALSE(pictures.empty());
    for (const simple_string& name : pictures) {
        EXPECT_TRUE(res_manager.getPixmap(ResId(name))) << name;
    }
}

} // namespace
