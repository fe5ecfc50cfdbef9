/*
 * Turns the clips being played into poses of the object's parts. `play` and `crossFade` edit a
 * list of playbacks, oldest first; each frame `advance` moves their times and weights, and `pose`
 * blends them and writes the result to the parts. The first `pose` binds the tracks to parts and
 * records the rest poses, so it must come before anything has been moved by a clip.
 */
#include "engine/render/animation/animator.h"

#include "engine/render/light.h"
#include "engine/render/mesh_view.h"
#include "engine/scene/clock.h"

namespace engine {
namespace {

// Stands in for a missing track. Intensity rests at 0, so a light that only another clip animates
// goes dark.
Vec3 valueAtRest(Channel channel) {
    return Vec3(channel == Channel::scale || channel == Channel::opacity ? 1 : 0);
}

// Position, angles and scale build on the rest pose, while opacity and intensity replace the old
// value. Those two need a MeshView or a Light on the part.
void apply(Object& part, Channel channel, const Pose& rest, Vec3 value) {
    switch (channel) {
        case Channel::position:
            return part.setLocalPosition(rest.position + value);
        case Channel::angles:
            return part.setLocalRotation(rest.rotation * fromAngles(value));
        case Channel::scale:
            return part.setLocalScale(rest.scale * value);
        case Channel::opacity:
            part.get<MeshView>()->opacity = value.x;
            return;
        case Channel::intensity:
            part.get<Light>()->intensity = value.x;
            return;
    }
}

}  // namespace

Clip& Animator::clip(std::string_view name) {
    return definition_.clips[indexOf(name)];
}

void Animator::play(std::string_view name, float startTime) {
    playbacks_ = {{.clip = indexOf(name), .time = startTime, .weight = 1}};
    // No time passes, but a start time past the end of a looping clip is wrapped: 2.5 in a clip of
    // 1 second becomes 0.5.
    advance(0);
    pose();
}

void Animator::crossFade(std::string_view name, float seconds) {
    // A clip that has ended does not count as playing, so asking for it again starts it anew.
    if (isPlaying(name)) return;
    // With nothing to fade from there is no blend. This also keeps `fadeSeconds_` above zero
    // whenever two playbacks exist, as `advance` divides by it.
    if (playbacks_.empty() || seconds <= 0) return play(name);
    // It starts at weight 0, and so changes nothing until the next frame.
    playbacks_.push_back({.clip = indexOf(name)});
    fadeSeconds_ = seconds;
}

bool Animator::isPlaying(std::string_view name) const {
    return !playbacks_.empty() && playbacks_.back().clip == indexOf(name) &&
           !hasEnded(playbacks_.back());
}

void Animator::onCreate() {
    // A clip that was played before creation takes precedence over the first clip.
    if (playbacks_.empty() && !definition_.firstClip.empty()) play(definition_.firstClip);
}

void Animator::afterFrame() {
    // A lone clip that has ended already shows its last pose. During a fade the work goes on,
    // since the weights still change.
    if (playbacks_.empty() || (playbacks_.size() == 1 && hasEnded(playbacks_.back()))) return;
    advance(frameTime());
    pose();
}

std::size_t Animator::indexOf(std::string_view name) const {
    const auto found = std::ranges::find(definition_.clips, name, &Clip::name);
    require(found != definition_.clips.end(), "there is no such clip", name);
    return static_cast<std::size_t>(found - definition_.clips.begin());
}

Animator::Binding& Animator::bindingOf(const Track& track) {
    const Ref<Object> part =
        track.part().empty() ? object() : object().findDescendant(track.part());
    require(part.get() != nullptr, "a clip moves a part that is not there", track.part());
    for (Binding& binding : bindings_)
        if (binding.part == part && binding.channel == track.channel()) return binding;
    // One slot for each clip, null where that clip has no track for this channel.
    bindings_.push_back({part, track.channel(), part->localPose(),
                         std::vector<const Track*>(definition_.clips.size())});
    return bindings_.back();
}

void Animator::bind() {
    // The bindings point into the clips' own track lists, which must therefore not grow or shrink
    // after the first pose.
    for (std::size_t clip = 0; clip < definition_.clips.size(); ++clip)
        for (const Track& track : definition_.clips[clip].tracks)
            bindingOf(track).tracks[clip] = &track;
}

// Each playback is laid over the older ones by its weight, so those under a full one can go.
void Animator::advance(float seconds) {
    for (Playback& playback : playbacks_) {
        const Clip& clip = definition_.clips[playback.clip];
        playback.time += seconds * speed * clip.speed;
        if (clip.loops) playback.time = wrap(playback.time, clip.duration);
    }
    if (playbacks_.size() == 1) return;
    Playback& current = playbacks_.back();
    // Only the newest playback gains weight; one whose fade was cut short stays at the weight it
    // had reached. With a fade of 0.4 seconds, a frame of 0.1 adds 0.25.
    current.weight = moveToward(current.weight, 1, seconds / fadeSeconds_);
    if (current.weight >= 1) playbacks_.erase(playbacks_.begin(), playbacks_.end() - 1);
}

bool Animator::hasEnded(const Playback& playback) const {
    const Clip& clip = definition_.clips[playback.clip];
    return !clip.loops && playback.time >= clip.duration;
}

void Animator::pose() {
    if (bindings_.empty()) bind();
    for (const auto& [part, channel, rest, tracks] : bindings_) {
        Vec3 value = valueAtRest(channel);
        // Oldest first: if the older clip gives 2 and the newer one 6 at weight 0.25, the result
        // is 3.
        for (const auto& [clip, time, weight] : playbacks_)
            value = lerp(value, tracks[clip] ? tracks[clip]->valueAt(time) : valueAtRest(channel),
                         weight);
        // A part whose reference has become empty is passed over.
        if (part) apply(*part, channel, rest, value);
    }
}

}  // namespace engine
