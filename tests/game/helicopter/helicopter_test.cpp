/*
 * Builds the scene the flight tests share and puts the helicopter into known states. The
 * constructor creates ground, texts, camera and controls, then the player, within one world build;
 * it looks up the components by object name and runs for a moment so that the machine settles.
 * Tests find several of these objects by name too, so a renamed object breaks them. During a test,
 * hoverAt restarts the flight from a chosen pose, and block adds solid boxes or trigger zones.
 */
#include "tests/game/helicopter/helicopter_test.h"

#include "engine/geometry/height_field.h"
#include "engine/render/effects/particle_emitter.h"
#include "engine/ui/widgets/screen_picture.h"
#include "game/core/utilities/cos_sin_fast.h"
#include "game/helicopter/controls/input_clavier.h"
#include "game/helicopter/controls/input_tactil.h"
#include "game/helicopter/effects/ombre.h"
#include "game/interface/localisation/zq_localization.h"
#include "game/interface/map/map_gui.h"
#include "game/interface/texts/write.h"

namespace game {
namespace {

// All samples are zero, but the clip has a real length, ten seconds for a single channel, so a
// source can play it and tests can ask isPlaying.
SoundClip silence() {
    return std::make_shared<SoundSamples>(
        SoundSamples{.framesPerSecond = 8000, .values = std::vector<std::int16_t>(80000)});
}

// One triangle is enough to carry a MeshView; the shadow test reads the colour's alpha from it.
void addSheet(Object& object) {
    Mesh mesh;
    for (const Vec3 corner : {Vec3(-1, 0, -1), {0, 0, 1}, {1, 0, -1}}) mesh.addVertex({corner});
    mesh.addTriangle(0, 1, 2);
    object.add<MeshView>(share(mesh), makeMaterial());
}

// The tag tells which part of the machine a contact belongs to. The centre is relative to the
// root.
void addCollider(Object& root, std::string_view tag, Vec3 centre, Vec3 size) {
    Object& part = root.addChild(std::string(tag), {centre});
    part.tag = tag;
    part.add<Collider>({.shape = BoxShape{size}, .friction = 0.6f});
}

HelicopterParts addParts(Object& root) {
    Object& rotor = root.addChild("Rotor", {{0, 2, 0}});
    Object& sparks = root.addChild("Sparks");
    sparks.add<SoundSource>({.clip = silence()});
    sparks.add<ParticleEmitter>(ParticleEffect{});
    Object& door = root.addChild("Door", {{1, 0, 0}});
    addSheet(door);
    // Each call adds another source to the root, so the three sounds have a source of their own
    // and one can play while another is stopped.
    const auto source = [&] { return &root.add<SoundSource>({.clip = silence()}); };
    return {.SoundPale = source(),
            .SoundStartStopCrash = source(),
            .SoundGroundHit = source(),
            .audioStart = silence(),
            .audioStop = silence(),
            .audioCrash = silence(),
            .MainRotorController = rotor.add<HeliRotorController>(),
            .SubRotorController = root.addChild("Tail").add<HeliRotorController>(),
            .PropSlow = rotor.addChild("Slow"),
            .PropFast = rotor.addChild("Fast"),
            .CenterMass = root.addChild("CenterMass"),
            .FireEffect = {"Fire", [](Object&) {}},
            .SplashEffect = {"Splash", [](Object&) {}},
            .SparksEffects = sparks.add<SparksEffect>(),
            .Pale1ColForSparks = rotor,
            .DetachDetailObject = {door}};
}

// Ombre is added last, when the shadow, its children and the water plane already exist. The water
// plane is a separate object, not a child of the helicopter.
void addShadow(Object& root) {
    Object& shadow = root.addChild("OmbreParent");
    addSheet(shadow);
    shadow.addChild("OmbreRotate");
    shadow.addChild("DustHeli").add<ParticleEmitter>(ParticleEffect{});
    createObject("WatterPlane");
    root.add<Ombre>();
}

void buildHelicopter(Object& root) {
    root.layer = layers::player;
    root.add<Body>({.mass = 1000, .inertia = 3000, .angularDrag = 3});
    // This box reaches from -0.9 to -0.1, so its underside touches the ground when the root stands
    // at restHeight, 0.9. A change to its size or centre must be matched there, or the helicopter
    // starts above or inside the ground.
    addCollider(root, skidTag, {0, -0.5f, 0}, {2, 0.8f, 3});
    addCollider(root, fuselageTag, {0, 0.7f, 0}, {2, 2, 5});
    addCollider(root, rotorTag, {0, 2, 0}, {9, 0.2f, 9});
    addShadow(root);
    // The parts are built before the controller that takes them. They are children or components
    // of the root, so the controller is handed links to things that live in the scene.
    root.add<HelicopterController>(FlightTunables{}, addParts(root));
    root.add<PlayerMoveCopter2>();
    root.add<InputClavier>();
    root.add<InputTactil>();
    root.add<InputGyro>();
}

template <class Widget>
Widget& addControl(std::string name, Rect area) {
    Object& object = createObject(std::move(name));
    // The picture and the MobilePad child are in place before the widget is added. The widget is
    // returned without being started; the caller calls StartMe, with a size for the XY pads.
    object.add<ScreenPicture>({.pixelRect = area});
    object.addChild("MobilePad").add<ScreenPicture>();
    return object.add<Widget>();
}

void buildControls() {
    addControl<GuiPadXY>("LeftPad", {0, 0, 200, 200}).StartMe(200);
    addControl<GuiPadXY>("RightPad", {1000, 0, 200, 200}).StartMe(200);
    addControl<GuiPad>("CenterPad", {400, 300, 400, 300}).StartMe();
    addControl<GuiButton>("SecondButton", {250, 0, 100, 100}).StartMe();
    auto& map = createObject("MapButton").add<GuiButtonRect>();
    // This button takes its area from myRect instead of a ScreenPicture, so the area is set before
    // StartMe.
    map.myRect = {1100, 600, 100, 100};
    map.StartMe();
    map.object().add<MapGui>();
}

void buildScene() {
    Object& ground = createObject("Ground");
    ground.tag = terrainTag;
    ground.layer = layers::ground;
    ground.add<Collider>({.shape = HeightFieldShape{std::make_shared<HeightField>(100, 3000)}});

    createObject("Texts").add<ZQLocalization>();
    Object& camera = createObject("Main Camera");
    camera.add<Camera>();
    camera.add<CameraMove>();
    camera.add<Write>();
    camera.add<ControlSettings>({.GYRO_CURVE = {{0, 0}, {1, 0.5f}}});
    buildControls();
}

}  // namespace

HelicopterTest::HelicopterTest(bool touchScreen) : EngineTest({.touch = touchScreen}) {
    // The table is filled before the world is built, so it is ready for whatever the components
    // compute as they start.
    CosSinFast::InitTab();
    world().build([] {
        buildScene();
        buildHelicopter(createObject("Player", {worldUp * restHeight}));
    });
    heli = findOn<HelicopterController>("Player");
    playerMove = findOn<PlayerMoveCopter2>("Player");
    camera = findOn<CameraMove>("Main Camera");
    playerMove->myMap->StartMe();
    Config::Step = Config::stepInGame;
    // Gives the helicopter time to come to rest on its skids. Game time is therefore already past
    // zero when a test begins, so durations should be taken as differences.
    run(0.6f);
}

void HelicopterTest::hoverAt(Vec3 position, float heading) {
    // The pose is set first, then the controls are cleared, the machine is repaired and the engine
    // is put at flying power, so this also works after a landing or a crash. The closing step
    // refreshes values such as GroundDistance, which tests read straight after the call.
    heli->object().place(position, fromHeading(heading));
    heli->SetForceReset();
    heli->RepairRespawnHeli();
    heli->StartAir();
    runSteps(1);
}

// A trigger block can be flown through and only reports contact, as water and the map's edge need.
// The object is returned so that the caller can add a behaviour to it.
Object& HelicopterTest::block(int layer, Vec3 centre, Vec3 size, bool trigger) {
    Object& object = createObject("Block", {centre});
    object.layer = layer;
    object.add<Collider>({.shape = BoxShape{size}, .trigger = trigger});
    return object;
}

}  // namespace game
