#include "support/base/paths.h"

std::string testDataPath(const std::string& name)
{
    return TEST_DATA_DIR "/" + name;
}

std::string shippedPath(const std::string& name)
{
    return BIN_DIR "/" + name;
}
