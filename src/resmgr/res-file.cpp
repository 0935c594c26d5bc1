/*
 * Maps picture ids to the member numbers of one container and loads the picture from that member.
 * All requests share the one container stream, and opening a member moves it, so a picture is
 * loaded before the next member is opened.
 */
#include "resmgr/res-file.h"

#include "gfx/picture-loader.h"
#include "io/file.h"

namespace {

constexpr struct {
    const char* name;
    int64_t first_member;
} SERIES[] = {{"ship", 1000}, {"vcr.ftr", 4100}, {"planet", 3000}, {"res", 0}};

// There are only two pictures of starbases.
constexpr int LAST_SMALL_BASE = 6;
constexpr int SMALL_BASE_MEMBER = 306;
constexpr int LARGE_BASE_MEMBER = 303;

/// Negative if containers hold no such picture.
int64_t getMemberNumber(const ResId& id)
{
    if (id.matches("base", 1)) {
        return id.a <= LAST_SMALL_BASE ? SMALL_BASE_MEMBER : LARGE_BASE_MEMBER;
    }
    for (const auto& series : SERIES) {
        if (id.matches(series.name, 1)) {
            // Planet 5 is member 3005, while "res" starts at 0 and so takes the member's own
            // number.
            return series.first_member + id.a;
        }
    }
    return -1;
}

} // namespace

ResProviderResFile::ResProviderResFile(const simple_string& file_name) : container(openFile(file_name, om_Read)) {}

Ptr<GfxPixmap> ResProviderResFile::getPixmap(const ResId& id)
{
    const int64_t number = getMemberNumber(id);
    if (number < 0 || !container.openMember(static_cast<uint16_t>(number))) {
        return {};
    }
    return loadPicture(container);
}
