/*
 * Turns held inputs into speeds, and speeds into motion, in two loops. The physics step handles
 * climb, forward and sideways speed and writes them to the body as a velocity, while the frame
 * handles yaw and the tilt of the model. Atterissage at 1 stops both kinds of movement, and
 * gravity on the body marks a fall, during which the step leaves the velocity to the physics. A
 * slow, level touch on the ground resets everything and makes the body kinematic.
 */
#include "game/helicopter/older_model/copter_physique.h"

#include "engine/audio/sound_source.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/scene/clock.h"
#include "game/core/state/layers.h"
#include "game/core/state/phase.h"
#include "game/core/utilities/orrin_utils.h"

namespace game {
namespace {

// Below all of these it hovers.
constexpr float steadyClimb = 0.25f, steadyForward = 3.25f, steadyYaw = 2.25f, steadySideways = 2;

constexpr float bobRadiansPerSecond = 1.6f, bobOvertone = 1.7f, bobSpeed = 0.15f;
constexpr float landingSpeed = 5;
constexpr float tiltPerInput = 22;
constexpr float rollPerInputWithoutPad = 14, rollDeadZone = 0.2f;
constexpr int fallVolumeLayer = 19;

// The limit applies before the caller's attenuation, so a held input settles just under it: at
// 8.8, with a decay of 6 and steps of 0.02 seconds, at 8.68.
float pushed(float speed, float force, float limit) {
    return clamp(speed + force * stepTime, -limit, limit);
}

}  // namespace

void CopterPhysique::beforeFirstFrame() {
    body_ = object().get<Body>();
    modelHeli = findObject("ApacheModele");
    Reset(true);
}

void CopterPhysique::setForce(int xyz, float force) {
    if (xyz == yaw) forceX = force * ACCELERATION_ROTATION;
    if (xyz == vertical) forceY = force * ACCELERATION_ALTITUDE;
    if (xyz == forward) forceZ = force * ACCELERATION_TRANSLATION;
    if (xyz == sideways) forceXZ = force * ACCELERATION_TRANSLATION;
}

// With a pad the goal meets the default limit of 14 at an input of about 0.64. Without one, inputs
// under 0.2 count as zero, and 0.2 itself gives 2.8 degrees.
void CopterPhysique::setGoalRotZ(float tmproll) {
    const float withoutPad =
        std::abs(tmproll) < rollDeadZone ? 0 : tmproll * rollPerInputWithoutPad;
    rotHeliZ.goal =
        clamp(Config::Pad ? tmproll * tiltPerInput : withoutPad, -MAX_ROTATION_Z, MAX_ROTATION_Z);
}

void CopterPhysique::setGoalRotY(float pitch) {
    rotHeliY.goal = clamp(pitch * tiltPerInput, -MAX_ROTATION_Y, MAX_ROTATION_Y);
}

void CopterPhysique::zeroInputs() {
    forceX = forceY = forceZ = forceXZ = 0;
    rotHeliZ.goal = rotHeliY.goal = 0;
}

void CopterPhysique::ResetForce() {
    if (const auto sound = object().get<SoundSource>()) sound->pitch = 1;
    zeroInputs();
}

// Needs body_ and modelHeli to be set. It leaves stepAtterissage alone, because tryToLand relies
// on it to remember the contact. Without ForceRotation the model keeps its present tilt.
void CopterPhysique::Reset(bool ForceRotation) {
    zeroInputs();
    vitesseX = vitesseY = vitesseZ = vitesseXZ = 0;
    isStable = false;
    sensStable = 1;
    Atterissage = 1;
    if (!body_->isKinematic()) body_->setVelocity(Vec3(0));
    if (!ForceRotation) return;
    rotHeliZ.angle = rotHeliY.angle = 0;
    modelHeli->setLocalRotation(fromHeading(anglesOf(modelHeli->localRotation()).y));
}

void CopterPhysique::onStep() {
    if (Atterissage == 1 || body_->feelsGravity()) return;
    const float climb = climbRate();
    const float decay = ATTENUATION_TRANSLATION * stepTime;
    vitesseZ = attenuation(pushed(vitesseZ, forceZ, MAXPSEED_TRANSLATION), decay);
    vitesseXZ = attenuation(pushed(vitesseXZ, forceXZ, MAXPSEED_STRAFE), decay);
    body_->setVelocity(fromHeading(object().heading()) * Vec3(vitesseXZ, climb, vitesseZ));
}

// While hovering this returns a bob of at most 0.3 either way in place of vitesseY. The bob is
// never stored in vitesseY, so it cannot end the hover by itself.
float CopterPhysique::climbRate() {
    vitesseY = pushed(vitesseY, forceY, MAXPSEED_ALTITUDE);
    // Taken before the attenuation can bring the speed to zero. After a climb the sign is -1, so
    // the first bob goes down, and after a descent it goes up.
    if (!isStable && vitesseY != 0) sensStable = -sign(vitesseY);
    vitesseY = attenuation(vitesseY, ATTENUATION_ALTITUDE * stepTime);

    // Tests the previous step's state, so the clock starts from zero when a hover begins.
    if (!isStable) countStable = 0;
    isStable = std::abs(vitesseY) <= steadyClimb && std::abs(vitesseZ) <= steadyForward &&
               std::abs(vitesseX) <= steadyYaw;
    if (!isStable) return vitesseY;
    countStable += stepTime;
    const float phase = bobRadiansPerSecond * countStable;
    return (std::sin(phase) + std::sin(phase * bobOvertone)) * bobSpeed * sensStable;
}

void CopterPhysique::onFrame() {
    if (Atterissage != 1) turn();
    if (Atterissage != 1 || !body_->feelsGravity()) tiltModel();
}

// Inside the dead zone, about 0.14 of full input, it brakes at a fixed rate. Outside, the push
// fades as the speed nears its limit, so no clamp is needed: full input gives 119 at rest, 59.5 at
// 24.5 and 0 at 49. Against the present turn the factor exceeds 1 and reverses it faster.
float CopterPhysique::yawAcceleration() const {
    if (std::abs(forceX) < ATTENUATION_ROTATION0)
        return vitesseX == 0 ? 0 : -ATTENUATION_ROTATION * sign(vitesseX);
    return attenuation(forceX, ATTENUATION_ROTATION0) *
           (1 - sign(forceX) * vitesseX / MAXPSEED_ROTATION);
}

void CopterPhysique::turn() {
    const float before = vitesseX;
    vitesseX += yawAcceleration() * frameTime();
    object().turnBy({0, vitesseX * frameTime(), 0});
    // Braking by a fixed amount would swing back and forth across zero, so a change of sign
    // without input ends the turn.
    if (forceX == 0 && before * vitesseX < 0) vitesseX = 0;
}

// The model is built along its x axis, so its roll is about x and its pitch about z.
void CopterPhysique::tiltModel() {
    const bool steady = Config::Pad && isStable;
    rotHeliZ.advance(steady, MAX_ROTATION_Z, MAX_ACCROTATION_HELIZ);
    rotHeliY.advance(steady && std::abs(vitesseXZ) < steadySideways, MAX_ROTATION_Y,
                     MAX_ACCROTATION_HELIY);
    modelHeli->setAngles({rotHeliZ.angle, modelHeli->heading(), -rotHeliY.angle});
}

bool CopterPhysique::isAlmostStop() const {
    return std::abs(vitesseZ) < landingSpeed && std::abs(vitesseXZ) < landingSpeed && vitesseY <= 0;
}

void CopterPhysique::tryToLand(const Contact& contact) {
    // After a take-off sets Atterissage to 0 the skids may still touch the ground. stepAtterissage
    // stays 1 until that contact ends, which keeps it from landing again at once.
    if (contact.other.object().layer != layers::ground || stepAtterissage != 0 || Atterissage != 0)
        return;
    if (!isAlmostStop() || !isHorizontale(contact.normal.x, contact.normal.y, contact.normal.z))
        return;
    stepAtterissage = 1;
    // Must come before the body turns kinematic, since Reset clears the velocity only of a body
    // that is not.
    Reset(true);
    body_->setKinematic(true);
}

void CopterPhysique::onContactEnd(const Contact& contact) {
    if (contact.other.object().layer == layers::ground) stepAtterissage = 0;
}

void CopterPhysique::onTriggerBegin(Collider& other) {
    if (!isInGame()) return;
    if (other.object().layer == layers::water) fall(13, 5);
    if (other.object().layer == fallVolumeLayer) {
        fall(10, 5);
        Reset(false);
    }
}

void CopterPhysique::HeliFailedFall() {
    fall(3, 1);
    body_->applyTorque(Vec3(200, 0, 100) * static_cast<float>(OrrinUtils::nbRandomSens()));
    Reset(false);
    body_->applyForce({0, 100, 1000}, Axes::own);
}

void CopterPhysique::fall(float drag, float angularDrag) {
    // Gravity also tells onStep to stop overwriting the velocity, without which the drag and the
    // fall would have no effect.
    body_->setGravity(true);
    body_->lockTilt(false);
    body_->setDrag(drag);
    body_->setAngularDrag(angularDrag);
}

}  // namespace game
