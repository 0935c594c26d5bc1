/*
 * Turns a text from the user, or each line of a list, into a provider and hands it to the resource
 * manager. A type name before a colon picks a factory from a table, and the factory constructs the
 * provider from the converted path. An exception on the way becomes a line on the console and a
 * false result.
 */
#include "resmgr/resource-spec.h"

#include "io/host-name.h"
#include "io/text-file.h"
#include "resmgr/manager.h"
#include "resmgr/res-directory.h"
#include "resmgr/res-file.h"
#include "resmgr/res-wp.h"
#include "resmgr/res-wpvcr.h"
#include "tolvek/format.h"
#include "util/log.h"
#include "util/string-utils.h"
#include "util/translate.h"

namespace {

using ProviderFactory = ResProvider* (*)(const simple_string& path);

// Gives the constructors one common signature, so that the table can hold plain function pointers.
template <typename Provider>
ResProvider* createProvider(const simple_string& path)
{
    return new Provider(path);
}

constexpr struct {
    const char* name;
    ProviderFactory create;
} PROVIDER_TYPES[] = {
    {"res", createProvider<ResProviderResFile>},
    {"wp", createProvider<ResProviderClientBitmaps>},
    {"wpvcr", createProvider<ResProviderClientVcr>},
    {"dir", createProvider<ResDirectory>},
};

struct ResourceSpec {
    ProviderFactory create;
    simple_string host_path;
};

ResourceSpec parseSpec(const simple_string& text)
{
    if (simple_string type_name, path; strSplit(text, type_name, path, ":")) {
        for (const auto& type : PROVIDER_TYPES) {
            // The names in the table must be lower case, as the typed one is lowered first: "DIR :
            // maps" gives a ResDirectory for "maps".
            if (strLCase(strRTrim(type_name)) == type.name) {
                return {type.create, strLTrim(path)};
            }
        }
    }
    // A path can have a colon of its own. In "C:\ship.res" the "c" matches no type, so the whole
    // text stays the path.
    return {createProvider<ResProviderResFile>, text};
}

} // namespace

bool addResourceSpec(ResManager& manager, const simple_string& spec)
{
    const ResourceSpec parsed = parseSpec(spec);
    try {
        manager.addProvider(parsed.create(fromHostName(parsed.host_path)));
    } catch (const std::exception& exception) {
        logError(parsed.host_path + ": " + exception.what());
        return false;
    }
    logInfo(strFormat(translate("Added resource `%s'."), parsed.host_path));
    return true;
}

bool loadResourceConfig(ResManager& manager, Stream& stream)
{
    TextFile file(stream);
    file.setUtf8(); // As the host's paths are.
    bool all_added = true;
    for (simple_string line; file.readLine(line);) {
        const simple_string spec = strTrim(strFirst(line, ";"));
        // A failed line does not stop the others; it only makes the final result false.
        if (!spec.empty() && !addResourceSpec(manager, spec)) {
            all_added = false;
        }
    }
    return all_added;
}
