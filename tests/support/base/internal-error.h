#pragma once

#include <gtest/gtest.h>

#include <string_view>

/// A regular expression for the report of a failed assertion.
std::string internalErrorPattern(std::string_view condition);

/// Runs the statement in a child process and expects it to fail the assertion with that text.
#define EXPECT_INTERNAL_ERROR(statement, condition)                                                                    \
    EXPECT_EXIT(static_cast<void>(statement), testing::ExitedWithCode(1), internalErrorPattern(condition))
