/*
 * Creates the parts that missions are assembled from, under one of two parents. What the script
 * refers to, such as sounds, points, stars and zones, goes below "Mission"; props, end pads and
 * beacons without a carrier go below the root. The small components here tie looks to state: a
 * star's burst to its being switched off, and a pad's light to its blinker.
 */
#include "content/missions/kit/mission_builder.h"

#include "content/effects/sparkles.h"
#include "content/missions/kit/distant_marker.h"
#include "content/missions/kit/flying_star.h"
#include "content/missions/kit/landing_pad.h"
#include "content/models/markers/markers.h"
#include "content/palette.h"
#include "engine/physics/collider.h"
#include "game/core/markers/beacon.h"
#include "game/core/pads/clignote.h"
#include "game/core/pads/end_mission.h"
#include "game/core/state/layers.h"

namespace content {
namespace {

constexpr int hoopCount = 4;
constexpr float hoopRadius = 4;
constexpr float lowestHoop = 5;
constexpr float highestHoop = 85;
constexpr float hoopSpeed = 22;
constexpr float hoopsGoneWithin = 22;

// The star alone is switched off when it is taken; with its mission, its parent goes too.
class BurstWhenTaken : public Component {
public:
    void onDisable() override {
        if (!object().isActive())
            instantiate(effects::starBurst(), {.position = object().position()});
    }
};

// Sits on the pad, not on the light that it switches, so that it goes on running while the light
// is off.
class LitWhileArmed : public Component {
public:
    LitWhileArmed(Clignote& blinker, Object& light) : blinker_(blinker), light_(light) {}

    // Checked after the frame's updates, so a change that a script makes to isWarning in the frame
    // shows at once.
    void afterFrame() override { light_->setActive(blinker_->isWarning); }

private:
    Ref<Clignote> blinker_;
    Ref<Object> light_;
};

}  // namespace

// Every call adds a child with a source of its own, so sounds can overlap. Whether it loops comes
// from the clip.
SoundSource& MissionBuilder::sound(sounds::Sound clip) {
    return mission_.addChild("Sound").add<SoundSource>({.clip = clip(), .loop = clip.loops});
}

Object& MissionBuilder::point(std::string name, const Place& place) {
    return mission_.addChild(std::move(name), place.pose());
}

// The two positions must differ, or there is no direction to face.
Object& MissionBuilder::point(std::string name, Vec3 position, Vec3 lookingAt) {
    return mission_.addChild(std::move(name), {position, facing(lookingAt - position)});
}

Object& MissionBuilder::prop(Mesh shape, const Place& place) {
    Object& object = root_.addChild("Prop", place.pose());
    object.add<MeshView>(share(std::move(shape)), makeMaterial({.gloss = 0.15f}));
    return object;
}

Object& MissionBuilder::addStar(Vec3 position) {
    Object& star = addFlyingStar(mission_, position);
    star.add<BurstWhenTaken>();
    return star;
}

Object& MissionBuilder::addZone(Zone zone) {
    Object& object = point("Zone", {zone.centre});
    object.layer = layers::playerZone;
    object.add<Collider>({.shape = SphereShape{zone.radius}, .trigger = true});
    return object;
}

// The blinker's isWarning is the one switch for the light: `armed` merely sets its first value,
// and a script that changes it later lights or darkens the pad.
Object& MissionBuilder::endPad(const EndPad& pad) {
    Object& object = root_.addChild(pad.name, pad.at.pose());
    makeLandingPad(object, markers::endPad());
    object.add<EndMission>();
    Clignote& blinker = object.add<Clignote>();
    blinker.isWarning = pad.armed;
    blinker.colorWarn = Color::hex(0x5cf070);
    // The colour has to be set before this, as the column takes it once, when it is made.
    object.add<LitWhileArmed>(blinker, addLightColumn(object, blinker.colorWarn));
    return object;
}

// The position is in the world's coordinates even with a carrier; being its child then makes the
// beacon follow it.
Object& MissionBuilder::beacon(Vec3 position, Object* carrier) {
    Object& object = (carrier ? *carrier : root_).addChild("Beacon");
    object.layer = layers::plain;
    object.setPosition(position);
    Beacon& beacon = object.add<Beacon>();
    beacon.minY = lowestHoop;
    beacon.maxY = highestHoop;
    beacon.Speed = hoopSpeed;

    const SharedMaterial glow = markers::glowing(palette::yellow.withAlpha(0.85f));
    for (int index = 0; index < hoopCount; ++index) {
        // Gives 5, 25, 45 and 65. Dividing by the count, not by one less, leaves the top at 85
        // free, so that the hoops stay 20 apart when one passes from the bottom to the top. The
        // 1.0f keeps the division from being a whole-number one, which would give 0 for every
        // hoop.
        const float height = lerp(lowestHoop, highestHoop, 1.0f * index / hoopCount);
        Object& hoop =
            object.addChild("Hoop", {.position = worldUp * height, .scale = Vec3(hoopRadius)});
        // Gone within 22 m of the camera along the ground, and full from 44.
        hoop.add<DistantMarker>(Surface{markers::beaconHoop(), glow}, hoopsGoneWithin,
                                2 * hoopsGoneWithin);
        hoop.add<BeaconRing>();
    }
    addLightColumn(object, palette::yellow);
    return object;
}

}  // namespace content
