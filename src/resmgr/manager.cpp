/*
 * Finds resources by asking the providers from the newest to the oldest. For pictures, animations
 * and sounds, lookUp adds a cache, the catching of exceptions and the fallback to shorter ids;
 * fonts and streams use askProviders alone. Sound samples belong to `samples`, and the `sounds`
 * map only points to them, so emptying the map leaves them alive. Each SoundHandle carries the
 * sound_generation of its making, which shows later whether it is stale.
 */
#include "resmgr/manager.h"

#include "io/exceptions.h"
#include "sound/device.h"
#include "util/translate.h"

#include <functional>

ResManager res_manager;
int sound_generation = 0;

template <typename Ask>
auto ResManager::askProviders(Ask ask)
{
    // The call inside decltype is never made, so an empty provider list is no problem and gives a
    // null answer.
    decltype(ask(*providers.front())) answer{};
    for (size_t i = providers.size(); i > 0 && !answer; --i) {
        answer = ask(*providers[i - 1]);
    }
    return answer;
}

template <typename Value, typename Ask>
Value ResManager::lookUp(std::map<ResId, Value>& cache, const ResId& id, Ask ask)
{
    // The entry exists as null before anyone is asked, which is how a miss gets recorded. `value`
    // stays valid through the recursion below, because inserting into a std::map does not move its
    // entries.
    const auto [entry, is_new] = cache.try_emplace(id);
    Value& value = entry->second;
    if (!is_new) {
        return value;
    }

    value = askProviders([&](ResProvider& provider) -> Value {
        try {
            return std::invoke(ask, provider, id);
        } catch (...) {
            // A damaged file in an add-on must not hide the good one beneath it.
            return {};
        }
    });
    if (!value && id.getNumberCount() > 0) {
        ResId fallback = id;
        fallback.dropLastNumber();
        // An id with the numbers 1, 2, 3 is tried as 1, 2, then 1, then without numbers, until one
        // is found. Every id tried gets its own entry, so a picture added later under a shorter id
        // does not change what the longer one gives.
        value = lookUp(cache, fallback, ask);
    }
    return value;
}

Ptr<GfxPixmap> ResManager::getPixmap(const ResId& id)
{
    return lookUp(pixmaps, id, &ResProvider::getPixmap);
}

Ptr<GfxPixmap> ResManager::loadPixmap(const ResId& id)
{
    const Ptr<GfxPixmap> pixmap = getPixmap(id);
    if (!pixmap) {
        throw FileOpenException("g." + id.getFlatName(), translate("Resource not found"));
    }
    return pixmap;
}

Ptr<GfxAnimation> ResManager::getAnimation(const ResId& id)
{
    return lookUp(animations, id, &ResProvider::getAnimation);
}

void ResManager::addPixmap(const ResId& id, const Ptr<GfxPixmap>& pixmap)
{
    if (pixmap) {
        pixmaps[id] = pixmap;
    }
}

void ResManager::addAnimation(const ResId& id, const Ptr<GfxAnimation>& animation)
{
    if (animation) {
        animations[id] = animation;
    }
}

SoundHandle ResManager::getSound(const ResId& id)
{
    const auto ask = [&](ResProvider& provider, const ResId& asked) { return storeSound(provider.getSound(asked)); };
    // While the output is closed the cache is not touched, so no false miss is left for the time
    // when it opens.
    return {isSoundOpen() ? lookUp(sounds, id, ask) : nullptr, sound_generation};
}

const SfxSampleData* ResManager::storeSound(std::unique_ptr<SfxSampleData> sample)
{
    // `samples` takes over the ownership, and the cache keeps the bare pointer.
    return sample ? samples.pushBackNew(sample.release()) : nullptr;
}

Ptr<GfxFont> ResManager::getFont(const ResId& id)
{
    return askProviders([&](ResProvider& provider) { return provider.getFont(id); });
}

Ptr<Stream> ResManager::openStream(const ResId& id)
{
    return askProviders([&](ResProvider& provider) { return provider.openStream(id); });
}

void ResManager::clearSounds()
{
    // The next getSound asks the providers again and stores a new sample beside the old one.
    sounds.clear();
    ++sound_generation;
}

void ResManager::shutDown()
{
    // The audio thread must have ended before the samples go.
    shutDownSound();
    clearSounds();
    samples.clear();
    clearAnimations();
    clearPixmaps();
    providers.clear();
}
