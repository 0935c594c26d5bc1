#pragma once

#include "resmgr/provider.h"
#include "sound/handle.h"
#include "tolvek/owning-ptr-vector.h"

#include <map>

/// Finds pictures, sounds, animations, fonts and data files. The provider that was added last is asked first.
///
/// Pictures, sounds and animations are cached, and so are their misses. An id that no provider has stands for the one
/// without its last number, and a provider that throws counts as having nothing. Fonts and streams have no cache and
/// no such fallback, and their exceptions reach the caller.
class ResManager {
public:
    ResManager() = default;
    ResManager(const ResManager&) = delete;
    ResManager& operator=(const ResManager&) = delete;
    ~ResManager() { shutDown(); }

    /// Takes ownership. Answers that are cached already do not change.
    void addProvider(ResProvider* provider) { providers.pushBackNew(provider); }

    /// Null if there is none. Everybody shares the picture, so clone it before changing it.
    Ptr<GfxPixmap> getPixmap(const ResId& id);

    /// Like getPixmap, but throws FileOpenException instead of giving null.
    Ptr<GfxPixmap> loadPixmap(const ResId& id);

    /// No provider of ours has animations; this finds those that were added.
    Ptr<GfxAnimation> getAnimation(const ResId& id);

    /// Put something that the caller made into the cache, in place of whatever was there. Null is ignored.
    void addPixmap(const ResId& id, const Ptr<GfxPixmap>& pixmap);
    void addAnimation(const ResId& id, const Ptr<GfxAnimation>& animation);

    /// The handle is empty if there is no such sound, or while the sound output is closed.
    SoundHandle getSound(const ResId& id);

    /// Null if there is none.
    Ptr<GfxFont> getFont(const ResId& id);
    Ptr<Stream> openStream(const ResId& id);

    void clearPixmaps() { pixmaps.clear(); }
    void clearAnimations() { animations.clear(); }

    /// Makes all SoundHandles stale. The samples live on until shutDown, since a channel may still be playing one.
    void clearSounds();

    /// Shuts the sound down (shutDownSound), then drops all resources and providers; the manager is as new. Call it
    /// after the widgets have gone and before SDL quits. It may be called any number of times.
    void shutDown();

private:
    /// The first answer that is not null.
    template <typename Ask>
    auto askProviders(Ask ask);

    template <typename Value, typename Ask>
    Value lookUp(std::map<ResId, Value>& cache, const ResId& id, Ask ask);

    const SfxSampleData* storeSound(std::unique_ptr<SfxSampleData> sample);

    // A null value records a miss.
    std::map<ResId, Ptr<GfxPixmap>> pixmaps;
    std::map<ResId, const SfxSampleData*> sounds;
    std::map<ResId, Ptr<GfxAnimation>> animations;

    OwningPtrVector<SfxSampleData> samples;
    OwningPtrVector<ResProvider> providers;
};

extern ResManager res_manager;

/// Rises with every clearSounds. A SoundHandle of another generation is stale.
extern int sound_generation;
