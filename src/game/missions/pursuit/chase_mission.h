// The police chase: stay in range of the robber's car until the gauge is full.
#pragma once

#include "engine/process_wide.h"
#include "game/missions/pursuit/capture_mission.h"

namespace game {

class ChaseMission : public CaptureMission {
public:
    // Shown by the score panel.
    static inline float& chasingProgress = processWide(0.0f);  // percent
    static inline bool& isCHASING = processWide(false);

    ChaseMission() : CaptureMission(chasingProgress, isCHASING) {}

    Ref<SoundSource> siren;
    float sirenDist = 0;  // metres from the robber at which it has faded away

    void beforeFirstFrame() override;

private:
    void showDisplays() override { showMarker(); }
    void pursue() override;
};

}  // namespace game
