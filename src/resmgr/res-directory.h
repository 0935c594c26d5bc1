#pragma once

#include "io/directory.h"
#include "resmgr/provider.h"

#include <map>

/// Provides the files of a folder. A resource is found by its flat name, with dots as folders: picture ("vcr.ftr", 3)
/// is vcr\ftr3.png, or has another extension of its kind.
///
/// An optional "index.txt" names other files, in lines of "key = file". The key is the flat name behind "g." for a
/// picture, "s." for a sound, "f." for a font and nothing for a stream. A picture's file may be followed by modifiers
/// (resmgr/picture-modifier.h): "g.bg.vcr = title.bmp | size:screen".
class ResDirectory : public ResSimpleProvider {
public:
    /// The folder need not exist; its name is an internal one. Bad lines of the index are reported on the console, and
    /// so is an index that cannot be read, which then counts as none.
    explicit ResDirectory(const Ptr<Directory>& dir);
    explicit ResDirectory(const simple_string& folder_name) : ResDirectory(openDirectory(folder_name)) {}

    Ptr<GfxPixmap> getPixmap(const ResId& id) override;

    /// A damaged sound gives null.
    std::unique_ptr<SfxSampleData> getSound(const ResId& id) override;

    /// Throws FileProblemException for a font that is there but cannot be opened or read.
    Ptr<GfxFont> getFont(const ResId& id) override;
    Ptr<Stream> openStream(const ResId& id) override;

private:
    void readIndex(Stream& stream);

    /// What the index says of the resource, else the name of its file. That is empty if there can be none.
    simple_string findEntry(std::string_view key_prefix, const ResId& id) const;

    std::map<simple_string, simple_string> entries;
    Ptr<Directory> dir;
};
