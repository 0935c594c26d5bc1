#pragma once

#include "gfx/animation.h"
#include "gfx/font.h"
#include "gfx/pixmap.h"
#include "io/stream.h"
#include "resmgr/res-id.h"
#include "sound/sample.h"

#include <memory>

/// One source of resources. It answers for exactly the id that it is given, with null if it has no such thing, and
/// may throw if what it has is damaged. Caching and fallbacks are the ResManager's business.
class ResProvider : public Object {
public:
    virtual Ptr<GfxPixmap> getPixmap(const ResId& id) = 0;
    virtual std::unique_ptr<SfxSampleData> getSound(const ResId& id) = 0;
    virtual Ptr<GfxAnimation> getAnimation(const ResId& id) = 0;
    virtual Ptr<GfxFont> getFont(const ResId& id) = 0;

    /// For reading, at its start.
    virtual Ptr<Stream> openStream(const ResId& id) = 0;
};

/// Provides nothing: the base of providers that have only some kinds.
class ResSimpleProvider : public ResProvider {
public:
    Ptr<GfxPixmap> getPixmap(const ResId&) override { return {}; }
    std::unique_ptr<SfxSampleData> getSound(const ResId&) override { return {}; }
    Ptr<GfxAnimation> getAnimation(const ResId&) override { return {}; }
    Ptr<GfxFont> getFont(const ResId&) override { return {}; }
    Ptr<Stream> openStream(const ResId&) override { return {}; }
};
