#pragma once

/// Reports a broken internal rule on the console and ends the program through the crash handler.
[[noreturn]] void assertionFailed(const char* condition, const char* file, int line);

/// States what must hold. It is never compiled out, and it guards our own mistakes, never a user's input.
#define ASSERT(...) ((__VA_ARGS__) ? void() : assertionFailed(#__VA_ARGS__, __FILE__, __LINE__))

/// `checkedCast<Derived>(base)`: a downcast for which null or another class is an internal error.
template <class Derived, class Base>
Derived* checkedCast(Base* base)
{
    Derived* t = dynamic_cast<Derived*>(base);
    ASSERT(t);
    return t;
}
