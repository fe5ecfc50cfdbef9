// What a touch means: a landing, a scrape or a crash.
#include "engine/geometry/height_field.h"
#include "game/core/state/layers.h"
#include "game/helicopter/flight/helicopter_controller.h"

namespace game {
namespace {

constexpr LayerMask solidLayers = maskOf(layers::ground, layers::obstacle, layers::traffic,
                                         layers::missionVehicle, layers::structure);

// A skid that touches terrain this far below the pivot has only met a steep slope.
constexpr float highestLanding = 3;

// One contact seen from the helicopter: which part touched, and the tag and layer of what it met.
struct Touched {
    std::string_view part;
    std::string_view otherTag;
    int layer;

    bool isSkidOnGround() const { return part == skidTag && layer == layers::ground; }
};

Touched identify(const Contact& contact) {
    Touched touched{contact.own.tag(), contact.other.tag(), contact.other.layer()};
    const bool isPart =
        touched.part == skidTag || touched.part == fuselageTag || touched.part == rotorTag;
    // When our own collider carries no part tag, the part is looked for in the other's tag. The
    // layer isn't swapped.
    if (!isPart && touched.otherTag != noTag) std::swap(touched.part, touched.otherTag);
    return touched;
}

}  // namespace

void HelicopterController::onContactBegin(const Contact& contact) {
    // Counted before the early return, because onContactEnd takes one off for each contact,
    // whatever its layer.
    ++NbCollision;
    const Touched touched = identify(contact);
    if (IsCrashing || !hasLayer(solidLayers, touched.layer)) return;
    const bool scrapes = touched.part == rotorTag || touched.part == fuselageTag;
    // Judged before landing, so a skid that comes down too fast is a crash. With CanCrash off, a
    // fast touch goes on to the cases below.
    if (CanCrash && isFastEnoughToCrash()) {
        setCrash();
    } else if (touched.isSkidOnGround()) {
        tryToLand(contact.point, touched.otherTag);
    } else if (scrapes && EngineStatus != Engine_OFF) {
        IsPaleContact = true;
        placeSparks(contact.point);
        SparksEffects->ActiveSparks();
    }
}

// Tries the landing again while a skid rests on the ground, so a touch that was too fast or still
// under lift can become a landing later. Sparks are only moved here; onContactBegin starts them.
void HelicopterController::onContactStay(const Contact& contact) {
    const Touched touched = identify(contact);
    const bool grinds = hasLayer(maskOf(layers::ground, layers::obstacle), touched.layer);
    if (touched.isSkidOnGround()) {
        tryToLand(contact.point, touched.otherTag);
    } else if ((touched.part == rotorTag && grinds) || touched.part == fuselageTag) {
        placeSparks(contact.point);
    }
}

void HelicopterController::onContactEnd(const Contact&) {
    // The count can be reset while contacts are still open, and their ends must not take it below
    // zero.
    if (NbCollision > 0) --NbCollision;
    // The sparks go on until the last contact has ended, even if the part that scraped is already
    // clear.
    if (!IsPaleContact || NbCollision > 0) return;
    IsPaleContact = false;
    SparksEffects->DesactiveSparks();
}

void HelicopterController::onTriggerBegin(Collider& other) {
    if (IsCrashing || !hasLayer(maskOf(layers::water, layers::crashVolume), other.layer())) return;
    // onStep reads this to leave the fire where it is when the wreck lies in water.
    CrashWater = other.layer() == layers::water;
    setCrash();
}

bool HelicopterController::isFastEnoughToCrash() const {
    return SpeedTotal > CRASH_MAXSPEED || std::abs(SpeedAltitude) > CRASH_LAND_MAXSPEED;
}

void HelicopterController::tryToLand(Vec3 point, std::string_view groundTag) {
    if (IsOnGround || SpeedTotal >= LAND_MAXSPEED || forceAltitude >= liftingInput) return;
    // With terrain at 10 under the touch, a pivot at 14 is above 13 and doesn't land. Ground
    // without the terrain tag skips this test.
    const bool onSteepSlope =
        groundTag == terrainTag && terrain &&
        object().position().y > terrain->heightAt(onMap(point)) + highestLanding;
    if (!onSteepSlope) statusGround(true);
}

void HelicopterController::placeSparks(Vec3 point) {
    // The sparks take the map position of the touch, but the height of Pale1ColForSparks.
    paleContactPos = atHeight(onMap(point), Pale1ColForSparks->position().y);
}

}  // namespace game
