// A sweep radar. It shows every TrackedObject within its range of the main camera as a blip, a
// child of its object on a disc in the local x-y plane, with north up unless it turns with the
// camera.
#pragma once

#include <array>

#include "engine/scene/template.h"
#include "game/interface/radar/tracked_object.h"

namespace game {

class playerRadar;

enum class RadarModes { Realistic, Realtime };

struct BlipContainer {
    Ref<TrackedObject> trackedObject;
    Ref<Object> blip;
    bool dirty = false;  // due to be refreshed when the beam passes
};

class RadarController : public Component {
public:
    static constexpr float discRadius = 2.5f;

    // Both take effect at the end of the radar's next frame, and may be called from any thread.
    static void RegisterTrackedObject(TrackedObject& trackedObject);
    static void UnregisterTrackedObject(TrackedObject& trackedObject);

    void onCreate() override;
    void beforeFirstFrame() override;
    void onStep() override;
    void onFrame() override;

    Ref<Object> Beam;
    std::array<Template, blipTypeCount> blipTemplates;  // in the order of BlipTypes
    bool copterradar = false;                           // a playerRadar beside it beeps
    float BeamSpeed = 5;                                // degrees in a physics step
    float RadarSpeed = 0;                               // seconds between refreshes
    float RadarRange = 40;                              // metres along the ground
    Color DefaultBlipColor = colors::green;
    bool FixedRadarRotation = true;
    RadarModes RadarMode = RadarModes::Realistic;
    bool BlipOpacityChange = true;

    std::vector<BlipContainer> trackedObjects;

private:
    void refresh(BlipContainer& record) const;
    void addBlip(TrackedObject& tracked);
    void removeBlip(Ref<TrackedObject> tracked);

    Ref<playerRadar> radaro;
    Ref<Object> RadarCenter;
    float nowspeed = 0;  // seconds since the last refresh
};

}  // namespace game
