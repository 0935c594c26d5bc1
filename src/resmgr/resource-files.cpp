#include "resmgr/resource-files.h"

#include "gfx/picture-loader.h"
#include "io/exceptions.h"

#include <vector>

namespace {

std::string_view withoutDot(std::string_view extension)
{
    return extension.starts_with('.') ? extension.substr(1) : extension;
}

/// What a name stands for: one that ends in "." with each extension first, and then as it is.
std::vector<simple_string> getNamesToTry(const simple_string& name, std::initializer_list<std::string_view> extensions)
{
    std::vector<simple_string> names;
    if (name.ends_with('.')) {
        for (const std::string_view extension : extensions) {
            names.push_back(name + withoutDot(extension));
        }
    }
    names.push_back(name);
    return names;
}

} // namespace

Ptr<Stream> openWithExtensions(Directory& dir, const simple_string& name,
                               std::initializer_list<std::string_view> extensions, FileReading reading)
{
    const std::vector<simple_string> names = getNamesToTry(name, extensions);
    for (const simple_string& tried : names) {
        try {
            if (const Ptr<Stream> file = dir.openFileFor(reading, tried)) {
                return file;
            }
        } catch (const FileOpenException& problem) {
            // The name with its final dot, tried last, is no file that a user can look for; the first that it
            // stands for is.
            const bool is_bare_name = names.size() > 1 && &tried == &names.back();
            if (!is_bare_name || !problem.getFileName().ends_with('.')) {
                throw;
            }
            throw FileOpenException(problem.getFileName() + withoutDot(*extensions.begin()), problem.what());
        }
    }
    return {};
}

Ptr<GfxPixmap> loadPictureFile(Directory& dir, const simple_string& name)
{
    const Ptr<Stream> file = openWithExtensions(dir, name, {"cd", "gfx", "bmp", "png", "jpg"}, fr_Resource);
    return file ? loadPicture(*file) : Ptr<GfxPixmap>();
}
