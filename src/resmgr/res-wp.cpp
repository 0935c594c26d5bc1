#include "resmgr/res-wp.h"

#include "resmgr/resource-files.h"
#include "tolvek/format.h"

namespace {

/// The one picture that is always left to the other providers.
constexpr int EXCLUDED_PICTURE = 200;

} // namespace

Ptr<GfxPixmap> ResProviderClientBitmaps::getPixmap(const ResId& id)
{
    if (!id.matches("ship", 1) || id.a == EXCLUDED_PICTURE) {
        return {};
    }
    return loadPictureFile(*dir, strFormat("vpl%d.", id.a));
}
