// Sound as a whole. At the end of each frame it works out what the listener hears of every source,
// hands that to the mixer if there is one, and moves the sources on by the frame's real time.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/service.h"

namespace engine {

class Mixer;
class SoundListener;
class SoundSource;
struct Voice;

enum class SoundOutput { none, soundCard, memory };

class Audio : public Service<Audio> {
public:
    // If the output cannot be opened, it warns and plays on in silence.
    explicit Audio(SoundOutput output = SoundOutput::none);
    ~Audio();

    // While it is set nothing is heard, and every clip waits where it is. Single sounds are
    // dropped: they would otherwise pile up and burst out together.
    bool listenerPaused = false;

    // Nothing is heard while another application has the focus, but clips run on.
    void setInBackground(bool inBackground) { inBackground_ = inBackground; }

    void endFrame(float seconds);

    // With the output to memory: the next frames of the mix, left and right in turn.
    void render(std::span<float> samples);

private:
    friend class SoundListener;
    friend class SoundSource;

    std::vector<Voice> voices() const;

    std::unique_ptr<Mixer> mixer_;
    std::vector<SoundSource*> sources_;
    std::vector<SoundListener*> listeners_;  // the last to be enabled hears
    bool inBackground_ = false;
};

inline Audio& audio() {
    return Audio::current();
}

}  // namespace engine
