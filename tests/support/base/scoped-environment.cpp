/*
 * Changes an environment variable or the working directory while an object lives, and restores it
 * in the destructor. Nested objects for the same thing must end in reverse order.
 */
#include "support/base/scoped-environment.h"

#include <cstdlib>
#include <filesystem>

namespace {

void assignVariable(const std::string& name, const std::optional<std::string>& value)
{
    if (value) {
        setenv(name.c_str(), value->c_str(), 1);
    } else {
        unsetenv(name.c_str());
    }
}

} // namespace

ScopedVariable::ScopedVariable(const std::string& name, const std::optional<std::string>& value) : name(name)
{
    if (const char* const current = std::getenv(name.c_str())) {
        // Copied before the assignment, which may invalidate the pointer. A variable that was not
        // set leaves this empty and is unset again.
        old_value = current;
    }
    assignVariable(name, value);
}

ScopedVariable::~ScopedVariable()
{
    assignVariable(name, old_value);
}

ScopedWorkingDirectory::ScopedWorkingDirectory(const std::string& host_name)
    : old_directory(std::filesystem::current_path())
{
    std::filesystem::current_path(host_name);
}

ScopedWorkingDirectory::~ScopedWorkingDirectory()
{
    // With an error code, a folder that has gone does not throw from the destructor.
    std::error_code ignored;
    std::filesystem::current_path(old_directory, ignored);
}
