#include "support/base/paths.h"

#include <stdexcept>

std::string testDataPath(const std::string& name)
{
    return TEST_DATA_DIR "/" + name;
}

std::string shippedPath(const std::string& name)
{
    return BIN_DIR "/" + name;
}

std::string leakCheckOptions()
{
    const std::string name = testDataPath("x11-leaks.supp");
    // The sanitizers take a value in either quote whole, and know no escape.
    for (const char quote : {'"', '\''}) {
        if (name.find(quote) == std::string::npos) {
            return "suppressions=" + (quote + name + quote);
        }
    }
    throw std::runtime_error("the sanitizers cannot be given a name that holds both kinds of quote: " + name);
}
