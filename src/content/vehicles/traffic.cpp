#include "content/vehicles/traffic.h"

#include "content/palette.h"
#include "content/sounds/sounds.h"
#include "content/vehicles/chassis.h"
#include "content/vehicles/lanes.h"
#include "content/vehicles/models/vehicles.h"
#include "content/vehicles/vehicle_looks.h"
#include "engine/physics/collider.h"
#include "game/ai/lanes/global_change_name.h"
#include "game/ai/traffic/ai_checker.h"
#include "game/ai/traffic/camera_anchor.h"
#include "game/ai/traffic/change_by_speed.h"
#include "game/ai/traffic/checker_box.h"
#include "game/ai/traffic/dump_away.h"
#include "game/ai/traffic/inst_destroy_traffic.h"
#include "game/ai/traffic/shader_alpha.h"
#include "game/ai/traffic/vanto_fast_traffic.h"
#include "game/core/state/layers.h"

namespace content {
namespace {

constexpr float topSpeed = 18;
constexpr float carMass = 30;  // so light that nothing which matters is ever held up by one
constexpr float sensorLength = 14;
constexpr float heavyLength = 6;

// Where a new car waits for the moment until it is set on its lane.
const Vec3 backstage{0, -500, 0};

// On the map, as seen from the camera. The last is behind it, and is off at speed.
const struct {
    Vec2 centre;
    Vec2 size;
} spawnBoxes[] = {{{0, 185}, {130, 130}},
                  {{-105, 100}, {80, 160}},
                  {{105, 100}, {80, 160}},
                  {{0, -35}, {160, 70}}};
constexpr float spawnBoxHeight = 600;

void addFrontSensor(TrafficCar& follower, const Chassis& chassis) {
    Object& sensor =
        follower.object().addChild("Sensor", {{0, 1.5f, (chassis.size.z + sensorLength) / 2}});
    sensor.layer = layers::frontSensor;
    sensor.add<Collider>(
        {.shape = BoxShape{{chassis.size.x + 0.4f, 4, sensorLength}}, .trigger = true});
    AIChecker& checker = sensor.add<AIChecker>();
    checker.trafficCar = follower;
    checker.beepAudio = sensor.add<SoundSource>({.spatialBlend = 1, .nearDistance = 30});
    checker.beepClips = chassis.size.z > heavyLength
                            ? std::vector{sounds::truckHorn()}
                            : std::vector{sounds::carHorn(), sounds::doubleHorn()};
}

shaderAlpha& addFade(Object& car) {
    shaderAlpha& fade = car.add<shaderAlpha>();
    fade.renderObjs = car.findAllBelow<MeshView>();
    for (const Ref<MeshView>& view : fade.renderObjs) view->opacity = 0;
    fade.speedChange = 2;
    fade.firstWait = true;
    fade.waitFirst = 0.1f;
    return fade;
}

void addComingAndGoing(Object& car, const Chassis& chassis) {
    InstDestroyTraffic& life = car.add<InstDestroyTraffic>();
    life.shader = addFade(car);
    life.tg1 = car.addChild("Front probe", {worldForward * chassis.hub.z});
    life.tg2 = car.addChild("Rear probe", {-worldForward * chassis.hub.z});
    life.layerMaskSpawn = maskOf(layers::ground);
    life.addYspawn = 0.05f;
    life.spawnAtSpeed = true;
}

void addKnockAway(Object& car) {
    DumpAway& thrown = car.add<DumpAway>();
    thrown.isTrafficCar = true;
    thrown.torque = 2.5f;
    thrown.force = 8;
    thrown.side = 1;
}

Template trafficCar(std::string name, const Coachwork& coachwork) {
    return {std::move(name), [chassis = Chassis(coachwork, carMass)](Object& car) {
                car.layer = layers::traffic;
                car.setPosition(backstage);
                chassis.addTo(car);
                addFrontSensor(chassis.addLaneDriver(car, topSpeed), chassis);
                addComingAndGoing(car, chassis);
                addKnockAway(car);
                chassis.addSolidTyres(car);
            }};
}

// Each is as likely as the next, so the common kinds come in more colours.
std::vector<Template> trafficCars() {
    using namespace palette;
    std::vector<Template> cars(3, trafficCar("Taxi", vehicles::taxi()));
    const auto add = [&cars](const char* name, Coachwork (*kind)(Color),
                             std::vector<Color> paints) {
        for (const Color paint : paints) cars.push_back(trafficCar(name, kind(paint)));
    };
    add("Saloon", vehicles::saloon, {silver, blue, white, teal, purple, brick});
    add("Hatchback", vehicles::hatchback, {orange, green, pink, blue, yellow});
    add("Pick-up", vehicles::pickUp, {brick, pine, blue});
    add("Van", vehicles::van, {white, orange, teal});
    add("Bus", vehicles::bus, {red, green});
    add("Lorry", vehicles::lorry, {blue, red});
    return cars;
}

void addSpawnBoxes(VantoFastTraffic& manager) {
    changeBySpeed& speedSwitch = manager.object().addChild("Speed switch").add<changeBySpeed>();
    speedSwitch.posStop = worldForward * 50.0f;
    speedSwitch.posMove = worldForward * 120.0f;
    speedSwitch.canChangeSpawnDirection = true;

    Object& carrier = manager.object().addChild("Spawn boxes");
    carrier.layer = layers::spawnBox;
    for (const auto& [centre, size] : spawnBoxes) {
        Object& object = carrier.addChild("Spawn box", {atHeight(centre, 0)});
        object.add<Collider>({.shape = BoxShape{atHeight(size, spawnBoxHeight)}, .trigger = true});
        checkerBox& box = object.add<checkerBox>();
        box.Center = speedSwitch.object();
        manager.posCheckers.push_back(box);
    }
    manager.posChecker = carrier;
    manager.changeBySpeed = speedSwitch;
    manager.useChangeBySpeed = true;
    speedSwitch.checkBoxes = manager.posCheckers;
}

// A car fades in as it comes, blended meanwhile. So that the first one does not stall its frame
// while those programs are built, they are made ready from the flight's first frames.
void addFadedLook(Object& manager) {
    Object& look = manager.addChild("Faded look");
    look.add<MeshView>(vehicleMaterials()).opacity = 0;
    look.setActive(false);
}

void addCrashSound() {
    Object& object = createObject("DumpSFX");
    DumpSFX& sound = object.add<DumpSFX>();
    sound.audi = object.add<SoundSource>();
    sound.sfx = sounds::carCrashes();
    sound.distanceHeard = 200;
    sound.maxVolume = 0.9f;
}

}  // namespace

void addTraffic(const RoadGraph& roads) {
    Object& camera = *findObject("Main Camera");
    camera.parent()->add<CameraAnchor>(camera);

    VantoFastTraffic& manager = createObject(VantoFastTraffic::objectName).add<VantoFastTraffic>();
    manager.PlayerCamera = camera;
    manager.aiCarInst = trafficCars();
    // Few enough that the simulation stays light (eighteen would show one car more for a quarter
    // more work), and close enough about the player to be seen.
    manager.maxCount = 14;
    manager.hideDistance = 280;
    manager.RepiatTime = 1.5f;
    manager.waitAfterMove = 0.2f;

    Object& ways = manager.object().addChild("Ways");
    addRoadLanes(ways, roads, topSpeed);
    ways.add<globalChangeName>().ChangeNames();
    addSpawnBoxes(manager);
    addFadedLook(manager.object());
    addCrashSound();
}

}  // namespace content
