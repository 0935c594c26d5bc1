#pragma once

#include "tolvek/string.h"

/// What a resource is asked for by: a name such as "bg.vcr", and up to two numbers. 0 stands for no number.
struct ResId {
    simple_string name;
    int a = 0;
    int b = 0;

    explicit ResId(const simple_string& name, int a = 0, int b = 0) : name(name), a(a), b(b) {}

    /// 2 whenever there is a second number, even without a first.
    int getNumberCount() const;

    /// "ship12", "expl3_2" or "bg.vcr".
    simple_string getFlatName() const;

    void dropLastNumber();

    /// Whether it has exactly this name, and that many numbers.
    bool matches(std::string_view other_name, int number_count) const;

    // NOLINTNEXTLINE(modernize-use-nullptr): the check takes the 0 of the generated comparison for a pointer
    auto operator<=>(const ResId&) const = default;
};
