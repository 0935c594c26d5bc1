#pragma once

#include "io/sub-stream.h"

#include <vector>

/// A resource container of the game, which holds files by number. The stream shows one member at a time, read-only.
class ResourceStream : public SubStreamBase {
public:
    /// An entry of the container's directory.
    struct Member {
        uint16_t number;
        int32_t position; ///< Unsigned in the file, like the length: negative means out of our reach.
        int32_t length;
    };

    /// Reads the directory, or throws FileFormatException. Nothing can be read until a member is opened.
    explicit ResourceStream(const Ptr<Stream>& file);

    /// Moves to the start of the first member with that number. False, with nothing changed, if there is none.
    bool openMember(uint16_t number);

private:
    std::vector<Member> members;
    Ptr<Stream> file;
};
