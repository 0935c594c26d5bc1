#include "resmgr/resource-files.h"

#include "gfx/picture-loader.h"

Ptr<Stream> openWithExtensions(Directory& dir, const simple_string& name,
                               std::initializer_list<std::string_view> extensions)
{
    if (name.ends_with('.')) {
        for (std::string_view extension : extensions) {
            if (extension.starts_with('.')) {
                extension.remove_prefix(1);
            }
            if (const Ptr<Stream> file = dir.tryOpenFile(name + extension, om_Read)) {
                return file;
            }
        }
    }
    return dir.tryOpenFile(name, om_Read);
}

Ptr<GfxPixmap> loadPictureFile(Directory& dir, const simple_string& name)
{
    const Ptr<Stream> file = openWithExtensions(dir, name, {"cd", "gfx", "bmp", "png", "jpg"});
    return file ? loadPicture(*file) : Ptr<GfxPixmap>();
}
