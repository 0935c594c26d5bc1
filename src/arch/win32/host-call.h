#pragma once

#include "arch/win32/environment.h"
#include "io/host-name.h"

#include <cerrno>
#include <string>

// What this folder's files share in calling arch/host/.

/// An internal name as the host's functions take it.
inline std::string toHostArgument(const simple_string& internal_name)
{
    return std::string(toHostName(internal_name).view());
}

/// The internal name for one that the host's functions gave.
inline simple_string fromHostResult(const std::string& host_name)
{
    return fromHostName(simple_string(host_name));
}

/// Throws the reason, a value of errno, for the file with this internal name.
template <typename Exception>
[[noreturn]] void throwSystemError(int error, const simple_string& internal_name)
{
    throw Exception(toHostName(internal_name), getSystemErrorMessage(error));
}

/// Throws the reason why the host's last call failed.
template <typename Exception>
[[noreturn]] void throwSystemError(const simple_string& internal_name)
{
    // First, before anything else can change it.
    throwSystemError<Exception>(errno, internal_name);
}
