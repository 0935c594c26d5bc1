/*
 * Works on path names purely as text. normalizePathName splits a path into drive, root and
 * components, resolves the components and joins them again; makePathName and changeFileExtension
 * finish through it. The functions that take a path apart accept unnormalised names.
 */
#include "io/path-name.h"

#include <algorithm>
#include <vector>

namespace {

constexpr std::size_t DRIVE_LENGTH = 2;
constexpr char SEPARATORS[] = "\\/:";

/// The components from `start` on, with "." and ".." worked out. Only a relative path keeps a leading "..".
std::vector<simple_string> resolveComponents(const simple_string& path, std::size_t start, bool is_rooted)
{
    // Used as a stack: a name is pushed, and ".." pops the name before it.
    std::vector<simple_string> components;
    while (start < path.length()) {
        // Without a further backslash find gives npos, which is cut to the length, so the last
        // component ends with the path.
        const std::size_t end = std::min<std::size_t>(path.find('\\', start), path.length());
        const simple_string component(path, start, end - start);
        if (component == "..") {
            // A ".." that was kept cannot be cancelled by another, so "..\..\a" stays as it is. At
            // a root there is nothing above, so "\..\a" becomes "\a".
            if (!components.empty() && components.back() != "..") {
                components.pop_back();
            } else if (!is_rooted) {
                components.push_back(component);
            }
        } else if (!component.empty() && component != ".") {
            components.push_back(component);
        }
        start = end + 1;
    }
    return components;
}

} // namespace

bool isPathSeparator(char c)
{
    return c == '\\' || c == '/' || c == ':';
}

bool hasDrivePrefix(const simple_string& path)
{
    return path.length() >= DRIVE_LENGTH && path[1] == ':';
}

void normalizeSlashes(simple_string& path)
{
    std::replace(path.begin(), path.end(), '/', '\\');
}

simple_string normalizePathName(simple_string path)
{
    normalizeSlashes(path);
    const std::size_t start = hasDrivePrefix(path) ? DRIVE_LENGTH : 0;
    // "C:\x" is rooted but "C:x" is not, and the two must stay distinct.
    const bool is_rooted = start < path.length() && path[start] == '\\';
    const std::vector<simple_string> components = resolveComponents(path, start, is_rooted);

    simple_string result(path, 0, start);
    // With no component left, "\" stays a root, an empty path becomes "." and "C:" becomes "C:.".
    if (components.empty()) {
        result += is_rooted ? "\\" : ".";
    }
    const char* separator = is_rooted ? "\\" : "";
    for (const simple_string& component : components) {
        result += separator;
        result += component;
        separator = "\\";
    }
    return result;
}

simple_string makePathName(const simple_string& directory, const simple_string& name)
{
    if (hasDrivePrefix(name)) {
        return normalizePathName(name);
    }
    // An empty directory must add no separator, or the relative name "a" would turn into the
    // rooted "\a". A doubled separator does no harm, since normalising drops empty components.
    const bool needs_separator = !directory.empty() && !isPathSeparator(directory.back());
    return normalizePathName(directory + (needs_separator ? "\\" : "") + name);
}

simple_string getFileNamePart(const simple_string& path)
{
    const std::size_t last = path.find_last_of(SEPARATORS);
    // A colon counts only at index 1, where it ends a drive: "C:x" gives "x", but "ab:c" comes
    // back whole.
    if (last == simple_string::npos || (path[last] == ':' && last != 1)) {
        return path;
    }
    return path.substr(last + 1);
}

simple_string getDirectoryPart(simple_string path)
{
    normalizeSlashes(path);
    const std::size_t last = path.find_last_of(SEPARATORS);
    if (last == simple_string::npos || (path[last] == ':' && last != 1)) {
        return ".";
    }
    // A drive keeps its colon, and a root its backslash.
    const bool keeps_separator = last == 0 || (hasDrivePrefix(path) && last <= DRIVE_LENGTH);
    // "C:\a" gives "C:\", "C:a" gives "C:" and "\a" gives "\", while "a\b" gives just "a".
    return path.substr(0, keeps_separator ? last + 1 : last);
}

simple_string changeFileExtension(const simple_string& name, const simple_string& extension, bool force)
{
    simple_string file = getFileNamePart(name);
    const std::size_t dot = file.rfind('.');
    if (dot != simple_string::npos && dot != 0) {
        if (!force) {
            // Returned exactly as written; the path built below is normalised.
            return name;
        }
        // Only the last extension goes: "a.b.nm" with "bak" becomes "a.b.bak". The directory part
        // "." vanishes again in makePathName.
        file.erase(dot);
    }
    return makePathName(getDirectoryPart(name), file + "." + extension);
}
