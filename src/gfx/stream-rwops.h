#pragma once

#include <SDL_rwops.h>

class Stream;

/// Lets SDL read and write a Stream, which must outlive it. Keep it in a local variable; closing it does nothing.
///
/// No exception gets into SDL's C code: the call fails instead, with the message as SDL's error text.
class StreamRWops : public SDL_RWops {
public:
    explicit StreamRWops(Stream& stream);

    Stream& getStream() const { return stream; }

private:
    Stream& stream;
};
