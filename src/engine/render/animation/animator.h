// Plays clips on its object's tree, in game time. It moves only what its clips have tracks for; the
// rest pose is the one that the parts have when a clip is first played.
#pragma once

#include <memory>

#include "engine/render/animation/clip.h"
#include "engine/scene/object.h"

namespace engine {

struct AnimatorDefinition {
    std::vector<Clip> clips;
    std::string firstClip;  // plays from the start; empty for none
};

class Animator : public Component {
public:
    using Definition = AnimatorDefinition;
    static constexpr int priority = enginePriority;
    static constexpr float usualFade = 0.3f;

    explicit Animator(Definition definition) : definition_(std::move(definition)) {}

    // Multiplies the speed of every clip, but not of a fade.
    float speed = 1;

    // An unknown name is a Fault, as is a track for a part that is not there.
    Clip& clip(std::string_view name);

    // At once, from that many seconds into the clip.
    void play(std::string_view name, float startTime = 0);

    // From whatever shows now. Does not rewind a clip that is already the current one.
    void crossFade(std::string_view name, float seconds = usualFade);

    // The clip last asked for, until it comes to its end.
    bool isPlaying(std::string_view name) const;

    void onCreate() override;
    void afterFrame() override;

private:
    // One channel of one part, with its track in each clip that has one.
    struct Binding {
        Ref<Object> part;
        Channel channel;
        Pose rest;
        std::vector<const Track*> tracks;
    };

    struct Playback {
        std::size_t clip;
        float time = 0;
        float weight = 0;
    };

    std::size_t indexOf(std::string_view name) const;
    Binding& bindingOf(const Track& track);
    void bind();
    void advance(float seconds);
    bool hasEnded(const Playback& playback) const;
    void pose();

    Definition definition_;
    std::vector<Binding> bindings_;
    std::vector<Playback> playbacks_;  // the current one last
    float fadeSeconds_ = 0;
};

}  // namespace engine
