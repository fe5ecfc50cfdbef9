/*
 * Turns the scene to night and gives the mission a spotlight that can find a hidden target. The
 * lamp object carries the sky, the trigger cone and the light, so the stars and the dark sky last
 * exactly as long as it does. The script receives its fog, ambient colour and lamp in one step,
 * and its target in another. The trigger and the visible haze come from the same cone builder,
 * with different lengths.
 */
#include "content/missions/pursuits/kit/night.h"

#include <numbers>

#include "content/models/kit/solids.h"
#include "content/models/markers/markers.h"
#include "content/palette.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "game/core/state/layers.h"
#include "game/helicopter/equipment/check_spotlight.h"

namespace content {
namespace {

constexpr Color nightSky = Color::hex(0x161c33);
constexpr Color beamColor = Color::hex(0xfff2c8);
constexpr float coneAngle = 56;
constexpr float catchingRange = 65;

Shape moonAndStars(Vec3 toMoon) {
    constexpr float away = 80;
    constexpr int starCount = 350;
    // Shapes are made facing up, so they are turned to look back at the centre, where the viewer
    // is, and pushed out to the distance of the sky.
    const auto facingIn = [](const Shape& shape, Vec3 direction) {
        return shape.placed({direction * away, turnBetween(worldUp, -direction)});
    };
    // A star is a diamond of two triangles.
    const auto star = [](float radius) {
        // A square with a side of radius times root two has a half diagonal of just the radius, so
        // turned by 45 degrees its points reach that far.
        return sheet(Vec2(radius * std::numbers::sqrt2_v<float>)).turned({0, 45, 0});
    };
    // The fixed seed gives the same sky on every night.
    Random random(7);
    Shape sky = facingIn(disc(3, 24), toMoon).painted(palette::cream);
    for (int count = 0; count < starCount; ++count) {
        // Taking the arcsine of an even height spreads the stars evenly over the dome instead of
        // crowding them overhead. The lower limit of 0.08 keeps them about 4.6 degrees above the
        // horizon, and the minus sign turns the view upwards.
        const Vec3 angles(-toDegrees(std::asin(random.between(0.08f, 1.0f))), random.around(180),
                          0);
        sky += facingIn(star(random.between(0.08f, 0.19f)), fromAngles(angles) * worldForward)
                   .painted(colors::white.withAlpha(random.between(0.4f, 1.0f)));
    }
    sky.sortIntoParts(away / 2);  // a view sees a third of the sky or less
    return sky;
}

class NightSky : public Component {
public:
    // The sky box, its day mesh and the directional light must already be in the scene, since they
    // are used at once. The moon is put where that light comes from.
    void onCreate() override {
        Object& box = *findObject("SkyBox");
        daySky_ = box.findChild("SkyNorm")->findBelow<MeshView>();
        stars_ = box.addChild("Stars");
        stars_->add<MeshView>(share(moonAndStars(-findObject("Directional light")->forward())),
                              markers::glowing(colors::white));
    }

    // In every frame, because the night before may end only after this one has begun.
    void afterFrame() override { daySky_->setColor(nightSky); }

    // Either object may have gone before this one, hence the checks. If another night has already
    // begun, its next afterFrame darkens the sky again over the white set here.
    void onDestroy() override {
        if (daySky_) daySky_->setColor(colors::white);
        if (stars_) stars_->destroy();
    }

private:
    Ref<MeshView> daySky_;
    Ref<Object> stars_;
};

// From the origin along z.
Shape beamCone(float length, float angle) {
    // The angle is the full opening, so half of it gives the radius: 60 long at 33.6 degrees is
    // about 18 wide on each side. The ring at one third adds vertices for the haze to fade over.
    const float radius = length * std::tan(toRadians(angle / 2));
    return lathed({{0.15f, 0}, {radius / 3, length / 3}, {radius, length}}, 16).turned({90, 0, 0});
}

Object& addSpotlight(Object& parent) {
    constexpr float visibleLength = 60;
    Object& lamp = parent.addChild("Spotlight");
    lamp.layer = layers::spotlight;
    lamp.add<NightSky>();
    // Six tenths of the light's angle, 33.6 degrees, so a target at the faint edge of the light is
    // not yet caught.
    lamp.add<Collider>(
        {.shape = MeshShape{share(beamCone(catchingRange, coneAngle * 0.6f))}, .trigger = true});
    lamp.add<checkSpotlight>();

    // Ahead of the nose, or it would light the helicopter from within.
    Object& lens = lamp.addChild("Lens", {{0, 0.5f, 2.2f}});
    lens.add<Light>({.kind = LightKind::spot,
                     .color = beamColor,
                     .intensity = 1.5f,
                     .range = 220,
                     .coneAngle = coneAngle});
    const Shape haze = beamCone(visibleLength, coneAngle * 0.6f).painted([](const Vertex& vertex) {
        // Opacity is 0.2 at the lamp, about 0.09 at the middle ring 20 out, and 0 at the end, so
        // the cone has no visible rim.
        return beamColor.withAlpha(0.2f * square(1 - vertex.position.z / visibleLength));
    });
    lens.add<MeshView>(share(haze), markers::glowing(colors::white));
    return lamp;
}

}  // namespace

void equipForNight(MissionBuilder& mission, ChaseMission1& script) {
    script.fogColor = Color::hex(0x111a33);
    script.fogDensity = 0.0011f;
    script.ambientColor = Color::hex(0x10193a);
    script.spotlight = addSpotlight(mission.root());
}

void hideInTheDark(ChaseMission1& script, MeshView& target, Vec3 size) {
    // Hung below the target, so that switching the target off or on takes the goal with it. Half
    // the height puts the box on the ground.
    Object& goal = target.object().addChild("Goal", {worldUp * size.y / 2.0f});
    goal.layer = layers::missionVehicle;
    goal.tag = spotTargetTag;
    goal.add<Collider>({.shape = BoxShape{size}});
    script.goalCapture = goal;
    script.fix2 = target;
    script.targetobj = target.object();
    target.object().setActive(false);
}

}  // namespace content
