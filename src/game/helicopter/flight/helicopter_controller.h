// The player's flight model. Four control forces are smoothed into four axes, and those push the
// body: lift along its own up, a level push along its heading and sideways, and a yaw torque. Its
// tilt is not simulated but set. The same component runs the engine, and decides from its contacts
// whether the helicopter has landed, scraped something or crashed.
//
// It sits on the root of the helicopter, with the Body and the Ombre.
#pragma once

#include "engine/physics/collider.h"
#include "engine/process_wide.h"
#include "game/helicopter/flight/flight_tunables.h"
#include "game/helicopter/flight/helicopter_parts.h"

namespace game {

class ManageMission;
class Ombre;
class Write;

class HelicopterController : public Component, public FlightTunables, public HelicopterParts {
public:
    using Definition = FlightTunables;
    // Before the mission manager, which may launch a mission ahead of the first frame.
    static constexpr int priority = -20;

    static constexpr int Engine_OFF = -3;
    static constexpr int Engine_STOP = -2;
    static constexpr int Engine_IDLEGROUND = -1;
    static constexpr int Engine_START = 1;
    static constexpr int Engine_READY = 2;
    static constexpr int Engine_MAX = 3;

    // IsCrashing, as of this frame.
    static inline bool& heliCrash = processWide(false);
    // False for a moment after a retry, so that the tap on the button does not grab a stick.
    static inline bool& canControl = processWide(false);

    explicit HelicopterController(const FlightTunables& tunables = {}, HelicopterParts parts = {})
        : FlightTunables(tunables), HelicopterParts(std::move(parts)) {}

    // ---- Controls, each in [-1, 1]

    float forceAltitude = 0;
    float forceForward = 0;
    float forceStrafe = 0;
    float forceRight = 0;
    float tempestRight = 0;  // a storm's addition to the turn

    void SetForceAltitude(float force) { forceAltitude = force; }
    void SetForceForward(float force) { forceForward = force; }
    void SetForceStrafe(float force) { forceStrafe = force; }
    void SetForceRight(float force) { forceRight = force; }
    void SetForceReset();
    void setCan();

    // ---- Limits and accelerations that follow from FORWARD_MAXSPEED

    float ALTITUDE_ACC = 23;
    float FORWARD_ACC = 90;
    float TURN_ACC = 22;
    float STRAFE_ACC = 30;
    float STRAFE_MAXSPEED = 12;
    float BACKWARD_MAXSPEED = 12;
    float LAND_MAXSPEED = 13;
    float CRASH_LAND_MAXSPEED = 13;
    float CRASH_MAXSPEED = 25;

    void ChangeAllMaxspeed();
    // Until the next ChangeAllMaxspeed.
    void ChangeBackwardMaxspeed() { BACKWARD_MAXSPEED = FORWARD_MAXSPEED; }

    // ---- Measured in each step

    float SpeedForward = 0;
    float SpeedForward01 = 0;
    float SpeedTurn = 0;  // radians a second
    float SpeedStrafe = 0;
    float SpeedAltitude = 0;
    float SpeedTotal = 0;   // 0 on the ground
    float SpeedEngine = 0;  // its lift, as an acceleration
    float SpeedPale = 0;
    float GroundDistance = 0;  // from a metre above the pivot; 0 on the ground

    // ---- State

    int EngineStatus = Engine_OFF;
    bool IsOnGround = true;
    bool IsCrashing = false;
    bool CrashWater = false;
    bool ForceStopEngine = false;  // at the next landing; pads set it
    bool IsPaleContact = false;
    int NbCollision = 0;

    Vec2 hMove{0};  // the turn axis and the forward axis
    float hStrafe = 0;
    float hAltitude = 0;
    Vec2 hTilt{0};  // bank and pitch
    float hTurn = 0;
    float goalHeight = 0;
    float baseGravity = 15;

    // ---- Changes of state

    // Hovering, for a mission that begins in the air.
    void StartAir();
    void StopSounds();
    void InitHeli();
    void RepairRespawnHeli();
    // Lands it, or has it take off.
    void statusGround(bool onGround);

    Body& body() const { return *body_; }

    void onCreate() override;
    void onDisable() override { setCan(); }
    void beforeFirstFrame() override;
    void onStep() override;
    void onFrame() override;
    void onContactBegin(const Contact& contact) override;
    void onContactStay(const Contact& contact) override;
    void onContactEnd(const Contact& contact) override;
    void onTriggerBegin(Collider& other) override;

private:
    // An altitude input above this starts the engine and takes off; one below it lets skids land.
    static constexpr float liftingInput = 0.2f;

    void castGroundRay();

    // helicopter_engine.cpp
    void switchEngine();
    void rampEngineOnGround();
    void rampEngineInAir();
    void driveRotors();
    void showRotors(bool fast);
    void land();
    void takeOff();

    // helicopter_axes.cpp
    void smoothInput();

    // helicopter_forces.cpp
    void fly();
    void lift();
    void move();
    void turn();
    void pushForward();
    void strafe();
    void tilt();
    void buffet();
    void capSpeed();

    // helicopter_contacts.cpp
    bool isFastEnoughToCrash() const;
    void tryToLand(Vec3 point, std::string_view groundTag);
    void placeSparks(Vec3 point);

    // helicopter_crash.cpp
    void setCrash();
    void sink();
    void burn();
    void ExplodeMesh();

    Ref<Body> body_;
    Ref<ManageMission> manageMission;
    Ref<Write> myWrite;
    Ref<Ombre> myOmbre;
    std::shared_ptr<const HeightField> terrain;
    Ref<Object> fireEffect;
    std::vector<Ref<Object>> DetachDetailObjectClone;

    // The buffeting's phases in radians, and the bank and pitch that it adds.
    float countTurb1 = 0;
    float countTurb2 = 0;
    float countTurb3 = 0;
    float addTurbX = 0;
    float addTurbY = 0;

    float initDrag = 0;
    float initAngularDrag = 0;
    // Of the speed it was built with: a mission's lower limit does not move the cap's threshold.
    float FORWARD_MAXSPEED_SQUARE = 0;
    Vec3 paleContactPos{0};
    float waitTime = 0;
    LayerMask layerMaskGun = 0;
};

}  // namespace game
