/*
 * Turns a sound's name into its samples, reading the file on first use and sharing the clip with
 * later callers.
 */
#include "content/sounds/sounds.h"

#include <map>
#include <mutex>

#include "engine/audio/wave_file.h"
#include "engine/fault.h"
#include "engine/storage/asset_files.h"

namespace content::sounds {
namespace {

// In seconds. Music is held only by those who play it.
constexpr double longestKept = 30;

engine::SoundClip readBaked(std::string_view name) {
    const std::string path = engine::shippedPath("sounds/" + std::string(name) + ".wav");
    // An unreadable file becomes empty data, so missing and damaged files both end at the check
    // below.
    auto samples = engine::decodeWave(engine::readFile(path).value_or(""));
    engine::require(samples.has_value(), "a sound is missing or damaged", path);
    return std::make_shared<const engine::SoundSamples>(std::move(*samples));
}

}  // namespace

engine::SoundClip Sound::operator()() const {
    // Scenes that load in the background ask too.
    static std::mutex mutex;
    // The keys are views, so a sound's name has to outlive the map, as a literal does.
    static std::map<std::string_view, std::weak_ptr<const engine::SoundSamples>> clips;
    static std::vector<engine::SoundClip> keptForGood;

    // Held while reading too, so two threads that want the same clip do not both load it.
    const std::scoped_lock lock(mutex);
    if (engine::SoundClip known = clips[name].lock()) return known;
    const engine::SoundClip clip = readBaked(name);
    clips[name] = clip;
    // A clip of 30 seconds or more is dropped with its last user and read again when next asked
    // for.
    if (clip->seconds() < longestKept) keptForGood.push_back(clip);
    return clip;
}

std::vector<engine::SoundClip> sirens() {
    return {wailingSiren(), yelpingSiren(), twoToneSiren()};
}

std::vector<engine::SoundClip> carCrashes() {
    return {carBump(), carSmash()};
}

}  // namespace content::sounds
