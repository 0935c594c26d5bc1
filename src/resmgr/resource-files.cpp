#include "resmgr/resource-files.h"

#include "gfx/picture-loader.h"

namespace {

template <typename Open>
Ptr<Stream> openFirstOf(const simple_string& name, std::initializer_list<std::string_view> extensions, Open open)
{
    if (name.ends_with('.')) {
        for (std::string_view extension : extensions) {
            if (extension.starts_with('.')) {
                extension.remove_prefix(1);
            }
            if (const Ptr<Stream> file = open(name + extension)) {
                return file;
            }
        }
    }
    return open(name);
}

} // namespace

Ptr<Stream> openWithExtensions(Directory& dir, const simple_string& name,
                               std::initializer_list<std::string_view> extensions)
{
    return openFirstOf(name, extensions, [&](const simple_string& tried) { return dir.tryOpenFile(tried, om_Read); });
}

Ptr<Stream> openPresentWithExtensions(Directory& dir, const simple_string& name,
                                      std::initializer_list<std::string_view> extensions)
{
    return openFirstOf(name, extensions, [&](const simple_string& tried) { return dir.openFileIfPresent(tried); });
}

Ptr<GfxPixmap> loadPictureFile(Directory& dir, const simple_string& name)
{
    const Ptr<Stream> file = openWithExtensions(dir, name, {"cd", "gfx", "bmp", "png", "jpg"});
    return file ? loadPicture(*file) : Ptr<GfxPixmap>();
}
