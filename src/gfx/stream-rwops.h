#pragma once

#include <SDL_rwops.h>

#include <exception>

class Stream;

/// Lets SDL read and write a Stream, which must outlive it. Keep it in a local variable; closing it does nothing.
///
/// No exception gets into SDL's C code: the call fails instead, with the message as SDL's error text. SDL may put its
/// own text in its place, which does not say why, so a file problem of the stream's is kept as well.
class StreamRWops : public SDL_RWops {
public:
    explicit StreamRWops(Stream& stream);

    Stream& getStream() const { return stream; }

    /// Throws the first file problem that a call of SDL's got from the stream, if there was one.
    void rethrowFailure() const;

private:
    /// The functions that SDL calls.
    class Calls;

    /// Keeps the file problem unless one is kept already.
    void keepFailure(std::exception_ptr failure);

    Stream& stream;
    std::exception_ptr first_failure;
};
