// The radar search: find the robber's car by its blip, and stay in range until the gauge is full.
#pragma once

#include "engine/process_wide.h"
#include "game/missions/pursuit/capture_mission.h"

namespace game {

class RadarMission : public CaptureMission {
public:
    // Shown by the score panel.
    static inline float& chasingProgress = processWide(0.0f);  // percent
    static inline bool& isCHASING = processWide(false);

    RadarMission() : CaptureMission(chasingProgress, isCHASING) {}

    Ref<Object> Radar;

    void beforeFirstFrame() override;

private:
    void showDisplays() override;
    void pursue() override;
};

}  // namespace game
