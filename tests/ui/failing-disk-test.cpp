// Every reader of the media and the toolkit over a file that fails as a failing disk does: at its first byte, inside
// its header, in its middle and at its last byte. Each must end as the program ends with a file that cannot be opened,
// with the file and the reason named, and go on.

#include "resmgr/manager.h"
#include "resmgr/res-directory.h"
#include "resmgr/res-file.h"
#include "resmgr/res-wpvcr.h"
#include "resmgr/resource-spec.h"
#include "sound/sample.h"
#include "support/base/console-capture.h"
#include "support/base/failing-files.h"
#include "support/base/file-problem.h"
#include "support/base/paths.h"
#include "support/base/temp-dir.h"
#include "support/gfx/canvases.h"
#include "support/gfx/picture-files.h"
#include "support/media/waves.h"
#include "support/ui/ui-test.h"
#include "ui/fonts.h"
#include "ui/help-renderer.h"
#include "ui/rich-document.h"
#include "util/string-dictionary.h"
#include "util/xml-reader.h"

#include <gtest/gtest.h>

namespace {

using ReadErrors = UITest;

constexpr int PICTURE_SIZE = 100;

/// A picture of many rows, so that a read error can come in the middle of its pixels.
std::string makeLargePicture()
{
    // Values run from 0 to 6. As 100 is not a multiple of 7, each row begins 2 further on in the
    // cycle than the row above.
    std::string pixels;
    for (int i = 0; i < PICTURE_SIZE * PICTURE_SIZE; ++i) {
        pixels += static_cast<char>(i % 7);
    }
    return makeRawPicture(PICTURE_SIZE, PICTURE_SIZE, pixels);
}

/// Comment lines after the given text, enough for several reads.
std::string padText(const std::string& text)
{
    // The text has to end with a newline; otherwise the first comment line would become part of
    // its last line.
    std::string padded = text;
    while (padded.size() < 10000) {
        padded += "; Nothing to see here, only a line that takes some room in the file.\n";
    }
    return padded;
}

/// A language file that translates "Text n" as "Texte n".
std::string makeLanguageFile(uint32_t count)
{
    // An index entry is the offset of a string within its block and its length, including the
    // final zero byte. The entry is therefore written before the string is appended, while the
    // size of the block is still the string's offset.
    std::string keys, values, key_index, value_index;
    for (uint32_t i = 0; i < count; ++i) {
        const std::string key = "Text " + std::to_string(i) + '\0';
        const std::string value = "Texte " + std::to_string(i) + '\0';
        key_index += le32(keys.size()) + le32(key.size());
        value_index += le32(values.size()) + le32(value.size());
        keys += key;
        values += value;
    }
    // The signature takes 8 bytes and the seven numbers after it 28. For 500 texts each index has
    // 4000 bytes, so the value index begins at 4036 and the keys at 8036.
    constexpr uint32_t HEADER_SIZE = 36;
    const uint32_t value_index_at = HEADER_SIZE + key_index.size();
    const uint32_t keys_at = value_index_at + value_index.size();
    const uint32_t values_at = keys_at + keys.size();
    return std::string("ZVlang0\x1A") + le32(count) + le32(HEADER_SIZE) + le32(value_index_at) + le32(keys_at)
           + le32(keys.size()) + le32(values_at) + le32(values.size()) + key_index + value_index + keys + values;
}

/// The client's combat resource file with one picture of the right side.
std::string makeCombatFile(const std::string& picture)
{
    constexpr size_t TABLES_SIZE = 1969;
    constexpr size_t SIZES_AT = 649;
    std::string file(TABLES_SIZE, '\0');
    // The position is stored counting from 1: the picture is at byte 1969 and the table says 1970.
    // The replacements have the same length as what they replace, so the tables keep their size.
    file.replace(0, 4, le32(TABLES_SIZE + 1));
    // The size field has two bytes, which limits the picture to 65535 bytes.
    file.replace(SIZES_AT, 2, le16(picture.size()));
    return file + picture;
}

} // namespace

TEST_F(ReadErrors, EveryMediaReaderNamesTheFileAndGoesOn)
{
    const TempDir folder;
    // These two stay readable. The folder index below points x at y.cd, so pixel value 1 or 2
    // tells whether the index was used.
    folder.write("x.cd", makeDotPicture(1));
    folder.write("y.cd", makeDotPicture(2));
    const std::string help = readHostFile(shippedPath("resource/help/orvex2.txt"));

    // The %s is filled in by the loop at the end, when the name of the file on the host is known.
    const std::string AN_ERROR = "%s: Input/output error";
    const std::string NOT_SHOWN = AN_ERROR + ", not shown";
    const auto whetherShown = [](const Ptr<GfxPixmap>& picture) { return picture ? ", shown" : ", not shown"; };

    /// Runs a reader the way the program does, and gives what the user is left with.
    using Run = std::function<std::string(const Ptr<Directory>& dir, const simple_string& file)>;
    const auto picture = [&](const ResId& id) -> Run {
        // The id is copied into the inner function, which runs long after the argument of the
        // outer one is gone.
        return [=](const Ptr<Directory>& dir, const simple_string&) {
            ResManager manager;
            manager.addProvider(new ResDirectory(dir));
            // The picture is read twice: directly from the folder, which must throw the error with
            // the file's name, and through the manager, which must swallow it and give null.
            return fileProblemOf([&] { ResDirectory(dir).getPixmap(id); }) + whetherShown(manager.getPixmap(id));
        };
    };
    const struct {
        const char* reader;
        std::string file;
        std::string bytes;
        size_t in_header;
        Run run;
        std::string outcome; ///< %s is the file's name.
    } readers[] = {
        {"help page", "help/orvex2.txt", help, 10,
         [](const Ptr<Directory>& dir, const simple_string&) {
             return fileProblemOf([&] {
                 // The id "help.orvex2" leads to help/orvex2.txt, so this reader also covers a
                 // file in a subfolder.
                 const Ptr<Stream> stream = ResDirectory(dir).openStream(ResId("help.orvex2"));
                 XmlReader reader(*stream);
                 RichDocument document;
                 renderHelpPage(document, reader, "orvex2:vcrinfo");
             });
         },
         AN_ERROR},
        {"resource list", "zv-res.cfg", padText("dir:" + folder.hostName() + "\n"), 3,
         [](const Ptr<Directory>& dir, const simple_string& file) {
             ResManager manager;
             return fileProblemOf([&] { loadResourceConfig(manager, *dir->openFile(file, om_Read)); });
         },
         AN_ERROR},
        {"folder index", "index.txt", padText("g.x = y.cd\n"), 3,
         [](const Ptr<Directory>& dir, const simple_string&) {
             const ConsoleCapture console;
             std::string shown;
             const std::string problem = fileProblemOf([&] {
                 // The error of the index goes to the console and is not thrown. Pixel 1 is
                 // expected even when the first line could be read before the error, so a partly
                 // read index must have no effect.
                 const Ptr<GfxPixmap> x = ResDirectory(dir).getPixmap(ResId("x"));
                 shown = x ? "picture " + std::to_string(x->getPixel({0, 0})) : "no picture";
             });
             return console.getText() + problem + ", " + shown;
         },
         AN_ERROR + "\nnothing thrown, picture 1"},
        {"resource container", "pictures.res",
         "RZ" + le32(8) + le16(1) + le16(1001) + le32(18) + le32(makeLargePicture().size()) + makeLargePicture(), 4,
         [](const Ptr<Directory>& dir, const simple_string& file) {
             // The container has one entry, number 1001, which stands for ("ship", 1). The entry
             // begins at byte 8 and takes 2 + 4 + 4 bytes, so the picture follows at byte 18.
             return fileProblemOf(
                 [&] { ResProviderResFile(dir->openFile(file, om_Read)).getPixmap(ResId("ship", 1)); });
         },
         AN_ERROR},
        {"client's combat file", "combat.res", makeCombatFile(makeLargePicture()), 700,
         [](const Ptr<Directory>& dir, const simple_string& file) {
             // The header offset of 700 for this file lies behind the picture's size at 649 but
             // still inside the tables.
             return fileProblemOf(
                 [&] { ResProviderClientVcr(dir->openFile(file, om_Read)).getPixmap(ResId("rship", 1)); });
         },
         AN_ERROR},
        {"own picture", "failing1.cd", makeLargePicture(), 3, picture(ResId("failing", 1)), NOT_SHOWN},
        {"compressed picture", "failing2.cd", compressPicture(makeLargePicture()), 2, picture(ResId("failing", 2)),
         NOT_SHOWN},
        {"SDL_image picture", "failing3.bmp", makeBmpPicture(*makeCanvas(PICTURE_SIZE, PICTURE_SIZE, 24)), 20,
         picture(ResId("failing", 3)), NOT_SHOWN},
        {"font", "font1.fnt", readHostFile(shippedPath("resource/font1.fnt")), 3,
         [](const Ptr<Directory>& dir, const simple_string&) {
             // loadFont() looks in the global manager, so the failing folder has to be added there
             // instead of to a local one.
             res_manager.addProvider(new ResDirectory(dir));
             const ConsoleCapture console;
             const bool loaded = loadFont(1);
             return console.getText() + (loaded ? "loaded" : "not loaded");
         },
         AN_ERROR + "\nnot loaded"},
        {"sound", "boom.wav", makeWave(std::vector<int>(5000, 100)), 20,
         [](const Ptr<Directory>& dir, const simple_string& file) {
             // Outside fileProblemOf() on purpose: getSound() has to report failure as null, and
             // an exception from it would fail the test.
             const bool played = ResDirectory(dir).getSound(ResId("boom")) != nullptr;
             return fileProblemOf([&] { const SfxSampleData sample(*dir->openFile(file, om_Read)); })
                    + (played ? ", played" : ", not played");
         },
         AN_ERROR + ", not played"},
        {"language file", "qa.lang", makeLanguageFile(500), 12,
         [](const Ptr<Directory>& dir, const simple_string& file) {
             StringDictionary dictionary;
             // After the error the dictionary must give the text back untranslated, even if the
             // last byte alone was missing.
             return fileProblemOf([&] { dictionary.loadFile(*dir->openFile(file, om_Read)); }) + ", "
                    + dictionary.translate("Text 0");
         },
         AN_ERROR + ", Text 0"},
    };

    for (const auto& r : readers) {
        folder.write(r.file, r.bytes);
        // The failing directory is given the name without its folder, while the message has to
        // show the whole host path.
        const std::string name = r.file.substr(r.file.rfind('/') + 1);
        const std::string host_name = folder.hostName(r.file);
        std::string outcome = r.outcome;
        for (size_t at; (at = outcome.find("%s")) != std::string::npos;) {
            outcome.replace(at, 2, host_name);
        }
        // With the last offset everything but one byte can be read, which catches readers that
        // take a short file for a complete one.
        for (const size_t offset : {size_t{0}, r.in_header, r.bytes.size() / 2, r.bytes.size() - 1}) {
            SCOPED_TRACE(std::string(r.reader) + " failing at " + std::to_string(offset));
            // The plain pointer is kept for getOpenCount(); the object belongs to dir, which has
            // to outlive that call.
            auto* const failing = new FailingDirectory(folder.directory(), name.c_str(), offset);
            const Ptr<Directory> dir = failing;
            EXPECT_EQ(r.run(dir, r.file.c_str()), outcome);
            // Without this, a reader that did not open the file at all could pass with an outcome
            // that merely looks right.
            EXPECT_GT(failing->getOpenCount(), 0);
            EXPECT_EQ(folder.read(r.file), r.bytes);
        }
    }
}
