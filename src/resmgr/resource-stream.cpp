/*
 * Reads a container's header and directory at construction, then shows one member at a time
 * through a window onto the file. The disabled_caps act as the switch: they bar reading and
 * writing until openMember first succeeds, and only writing after that.
 */
#include "resmgr/resource-stream.h"

#include "io/exceptions.h"
#include "util/struct-layout.h"
#include "util/translate.h"

#include <algorithm>

namespace {

constexpr uint16_t SIGNATURE = 0x5A52;

struct ContainerHeader {
    uint16_t signature;
    uint32_t directory_position;
    uint16_t num_members;
};

} // namespace

template <>
struct RecordLayout<ContainerHeader> {
    static constexpr StructField fields[] = {STRUCT_FIELD(ContainerHeader, signature),
                                             STRUCT_FIELD(ContainerHeader, directory_position),
                                             STRUCT_FIELD(ContainerHeader, num_members)};
};

template <>
struct RecordLayout<ResourceStream::Member> {
    using Member = ResourceStream::Member;
    static constexpr StructField fields[] = {STRUCT_FIELD(Member, number), STRUCT_FIELD(Member, position),
                                             STRUCT_FIELD(Member, length)};
};

ResourceStream::ResourceStream(const Ptr<Stream>& file) : SubStreamBase(*file), file(file)
{
    disabled_caps = cap_Read | cap_Write;

    ContainerHeader header{};
    file->setPos(0);
    if (!tryReadRecord(*file, header) || header.signature != SIGNATURE) {
        throw FileFormatException(*file, translate("File is not a resource file"));
    }
    // A container without members is valid, and its directory position is not even looked at.
    if (header.num_members == 0) {
        return;
    }
    // Widened to 64 bits, a position above 2147483647 cannot turn negative before it is compared.
    if (int64_t{header.directory_position} > file->getSize()) {
        throw FileTooShortException(*file);
    }
    file->setPos(static_cast<int32_t>(header.directory_position));
    members.resize(header.num_members);
    for (Member& member : members) {
        readRecord(*file, member);
    }
}

bool ResourceStream::openMember(uint16_t number)
{
    const auto member =
        std::find_if(members.begin(), members.end(), [&](const Member& m) { return m.number == number; });
    // The checks come before any change, so after a false result the member opened earlier can
    // still be read. The search stops at the first match, so a later duplicate is not tried even
    // if the first is out of reach.
    if (member == members.end() || member->position < 0 || member->length < 0) {
        return false;
    }
    disabled_caps = cap_Write;
    setWindow(member->position, member->length);
    return true;
}
