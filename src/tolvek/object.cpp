#include "tolvek/object.h"

#include <cstdio>
#include <cstring>
#include <typeinfo>

namespace {

/// The compiler's name for a class is its length followed by the name.
const char* stripLengthDigits(const char* type_name)
{
    return type_name + std::strspn(type_name, "0123456789");
}

} // namespace

simple_string Object::toString() const
{
    char address[32];
    std::snprintf(address, sizeof(address), "[%p]", static_cast<const void*>(this));
    return std::string_view(stripLengthDigits(typeid(*this).name())) + address;
}
