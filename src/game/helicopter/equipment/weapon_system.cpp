/*
 * Keeps the pod and its sight under the helicopter and launches rockets from it. Launch does
 * nothing during the cool-down, which onFrame counts down; the second button's texture is switched
 * at both ends of it. Each launch hides one rocket on show and creates a live one in its place,
 * and the fourth starts the reload.
 */
#include "game/helicopter/equipment/weapon_system.h"

#include <array>

#include "engine/scene/clock.h"
#include "game/helicopter/equipment/hanging_gear.h"
#include "game/helicopter/equipment/rocket.h"
#include "game/helicopter/flight/helicopter_controller.h"
#include "game/interface/manage_gui.h"

namespace game {
namespace {

constexpr float coolDown = 2;
// Shorter than the cool-down. If it were longer, the first rocket could be fired again while
// hidden, and then reappear on the pod.
constexpr float reloadTime = 1.5f;

constexpr float belowAttachPoint = 0.23f;
constexpr float behindAttachPoint = 0.8f;
constexpr float sightDistance = 25;

}  // namespace

void WeaponSystem::onCreate() {
    myGui = findOn<ManageGUI>("GuiControl");
    myHeli = findOn<HelicopterController>("Player");
    Target = findObject(attachPointName);
}

void WeaponSystem::beforeFirstFrame() {
    myGui->RefreshSecondBTTexture(true);
}

void WeaponSystem::onFrame() {
    if (timeBeforeLaunch > 0) {
        timeBeforeLaunch -= frameTime();
        // Reached only in the frame in which the countdown runs out, so the button is refreshed
        // once.
        if (timeBeforeLaunch <= 0) myGui->RefreshSecondBTTexture(true);
    }
    const Pose mount = Target->drawnPose();
    const Vec3 ahead = mount.rotation * worldForward;
    object().place(mount.position - worldUp * belowAttachPoint - ahead * behindAttachPoint,
                   mount.rotation);
    ViseurPos->setPosition(object().position() + ahead * sightDistance);
}

void WeaponSystem::Launch() {
    if (timeBeforeLaunch > 0) return;
    myGui->RefreshSecondBTTexture(false);
    timeBeforeLaunch = coolDown;

    // Beside the pod in the tree, so that no rocket outlives its mission.
    Rocket& rocket =
        *instantiate(RocketT, {takeNextRocket(), object().rotation(), object().parent()})
             .get<Rocket>();
    if (isCarMission) {
        rocket.VitesseChercheuseX *= 3;
        rocket.VitesseChercheuseY *= 3;
        // Must come before SetInit, which adds the helicopter's speed to the limit. At 20, a limit
        // of 30 becomes 60 and then 80; the other way round it would be 100.
        rocket.MAX_VITESSE *= 2;
    }
    rocket.SetInit(myHeli->SpeedForward);
    rocket.currentTarget = currentTarget;
    if (!currentTarget) rocket.isTeteChercheuse = false;
}

const Object& WeaponSystem::nextRocket() const {
    const std::array rack{m1, m2, m3, m4};
    return *rack[currentM];
}

Vec3 WeaponSystem::takeNextRocket() {
    const std::array rack{m1, m2, m3, m4};
    Object& taken = *rack[currentM];
    taken.setActive(false);
    // After the fourth rocket the index goes from 3 to 4, the size of the rack, and starts again
    // at 0.
    if (++currentM == std::ssize(rack)) {
        currentM = 0;
        callLater("Reload", reloadTime, [this] { Reload(); });
    }
    return taken.position();
}

void WeaponSystem::Reload() {
    for (const Ref<Object>& rocket : {m1, m2, m3, m4}) rocket->setActive(true);
}

}  // namespace game
