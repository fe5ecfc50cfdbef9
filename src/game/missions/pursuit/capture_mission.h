// A mission with a gauge that fills while the target is held. It is won when the gauge is full, and
// rated by the time taken, which also runs before the first control input.
#pragma once

#include "game/missions/pursuit/target_watch.h"

namespace engine {
class SoundSource;
}

namespace game {

class CarAIControlVanto;

class CaptureMission : public Component, public TargetWatch {
public:
    float minDistance = 0;  // the range within which the target is held
    float speedAdd = 0;     // percent a second; it drains twice as fast
    Ref<Object> capturingText;
    Ref<SoundSource> audioOk;
    Ref<CarAIControlVanto> aicar;  // stopped by the capture; empty for a target that cannot drive

    bool isFinnished = false;

    void onCreate() override;
    void onFrame() override;

protected:
    static constexpr float helpSeconds = 10;

    // Each script has a gauge of its own, which the score panel reads.
    CaptureMission(float& progress, bool& holding) : progress_(progress), holding_(holding) {}

    // In every frame until the capture.
    virtual void showDisplays() = 0;

    // In every frame of play.
    virtual void pursue() = 0;

    void fillGauge();
    void drainGauge();

    // Below the marker stands either the distance or that the capture is under way.
    void showDistance(std::string text) const;
    void showCapturing() const;

    MissionPartners partners;

private:
    float& progress_;
    bool& holding_;
};

}  // namespace game
