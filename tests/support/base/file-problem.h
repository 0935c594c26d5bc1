#pragma once

#include "io/exceptions.h"

#include <string>

/// "name: message" of the exception that the action throws, or "nothing thrown". Another class than this passes on.
template <typename Exception = FileProblemException, typename Action>
std::string fileProblemOf(Action action)
{
    try {
        action();
    } catch (const Exception& exception) {
        return describeException(exception).c_str();
    }
    return "nothing thrown";
}
