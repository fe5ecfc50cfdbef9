// The rope ladder and its winch. Only its top segment is kinematic. Lowering pushes that down from
// the attach point and adds a new one above it each time it has come out whole; raising takes them
// away again. The winch's speeds are in metres a step.
#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/scene/template.h"
#include "game/prelude.h"

namespace game {

class Ladder : public Component {
public:
    // One segment: a kinematic body with a hinge at its upper end.
    Template LadderRigged;
    int MaxLadders = 10;
    float HeightLadder = 0.45f;
    float MaxSpeed = 0.01f;
    float AccSpeed = 1;
    SoundClip treuilDebut, treuilFin;  // the winch running, and stopping

    bool isLadderReady = false;          // the last order has been carried out
    std::vector<Ref<Object>> allLadder;  // from the bottom up
    float ladderOneLength = 0;           // how far the top segment is out
    float ladderSpeed = 0;               // positive lowers

    void beforeFirstFrame() override;
    void onStep() override;

    void ExtandRope();
    void RetractRope();
    void StopRope();

    float TargetSpeed() const { return targetSpeed; }
    void setTargetSpeed(float speed);

private:
    int count() const { return static_cast<int>(allLadder.size()); }
    Object& ladderRoot() const { return *allLadder.back(); }
    void lower();
    void raise();
    void halt();
    void addSegment();
    void removeSegment();

    Ref<Object> Target;
    float targetSpeed = 0;
};

}  // namespace game
