#include "content/maps/stage/stage.h"

#include <thread>

#include "content/maps/land/backdrop.h"
#include "content/maps/land/minimap.h"
#include "content/maps/roads/road_surface.h"
#include "content/maps/stage/edges.h"
#include "content/models/buildings/facades.h"
#include "content/sounds/sounds.h"
#include "engine/physics/collider.h"
#include "engine/platform/system.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_view.h"
#include "engine/render/terrain/terrain.h"
#include "game/core/state/layers.h"
#include "game/helicopter/effects/heli_rotate.h"
#include "game/helicopter/effects/heli_scratch.h"
#include "game/world/decoration/movers.h"
#include "game/world/quality/limit_render_distance.h"
#include "game/world/quality/manage_object.h"
#include "game/world/sound/nature_sounds.h"

namespace content {
namespace {

// Beyond this a part of a district shows only its large things. Chosen for each part of 64 m, it is
// further than the 900 m that once held for the nearest corner of a square of 500 m, so that no
// town loses its houses where it did not before.
constexpr float skylineDistance = 1500;

// Lights the windows as the daylight fails.
class WindowLights : public Component {
public:
    explicit WindowLights(SharedMaterial walls) : walls_(std::move(walls)) {}

    void onFrame() override {
        constexpr Color lamplight{0.95f, 0.74f, 0.36f};
        constexpr float dusk = 0.42f, night = 0.2f;
        walls_->glow = lamplight.shaded(fractionBetween(dusk, night, atmosphere().ambient.g));
    }

private:
    SharedMaterial walls_;
};

Object& addOnLayer(Object& parent, const char* name, int layer) {
    Object& child = parent.addChild(name);
    child.layer = layer;
    return child;
}

SinRotate& setSwinging(Object& object, float rate, float degrees) {
    auto& swing = object.add<SinRotate>();
    swing.HzX = rate;
    swing.DistX = degrees;
    return swing;
}

void setDrifting(Object& object) {
    auto& drift = object.add<SinMovement>();
    drift.speed = 0.5f;
    drift.magnitude = 1.2f;
}

// A swing turns its heading, so what tilts about its own x axis hangs under a parent that lies on
// its side, and is turned upright again.
Object& addTilting(Object& parent, const std::string& name, const Pose& pose, float rate,
                   float degrees, float phase = 0) {
    constexpr Vec3 onItsSide{0, 0, 90};
    Object& pivot = parent.addChild(name, {pose.position, pose.rotation * fromAngles(onItsSide)});
    Object& swing = pivot.addChild("Swing");
    setSwinging(swing, rate, degrees).phase = phase;
    return swing.addChild("Model", {.rotation = fromAngles(-onItsSide)});
}

// It is seen as far as the frame that holds it.
Object& addNodding(Object& parent, const Mover& mover) {
    Object& model =
        addTilting(parent, mover.name, mover.place.pose(), nodRate * mover.pace, nodDegrees);
    model.layer = layers::largeProps;
    return model;
}

// The rods go round with the crank's pin but keep their own bearing, and lean out of step with it.
void hangRods(Object& crank, const CrankRods& rods, float turning, const SharedMaterial& paint) {
    Object& pin = crank.addChild("Pin", {{0, 0, rods.pinRadius}});
    pin.add<HeliRotateX>(-turning);
    const float lean =
        toDegrees(std::asin(std::hypot(rods.pinRadius, rods.forwardAtBottom) / rods.length));
    const float phase = std::atan2(rods.pinRadius, -rods.forwardAtBottom);
    Object& model = addTilting(pin, "Rods", {}, toRadians(turning), lean, phase);
    model.layer = layers::largeProps;
    model.add<MeshView>(rods.mesh, paint);
}

Object& addCranking(Object& parent, const Mover& mover, const SharedMaterial& paint) {
    Object& crank = parent.addChild(mover.name, mover.place.pose());
    crank.layer = layers::largeProps;
    const float turning = toDegrees(nodRate * mover.pace);
    crank.add<HeliRotateX>(turning);
    if (mover.rods) hangRods(crank, *mover.rods, turning, paint);
    return crank;
}

// What turns or nods is part of a landmark, and is never switched off.
void addMover(Object& parent, const Mover& mover, const SharedMaterial& paint) {
    Object& object = mover.motion == Motion::nodding ? addNodding(parent, mover)
                     : mover.motion == Motion::cranking
                         ? addCranking(parent, mover, paint)
                         : parent.addChild(mover.name, mover.place.pose());
    object.add<MeshView>(mover.mesh, paint);
    switch (mover.motion) {
        case Motion::turning:
            object.add<Muehlenrad>();
            return;
        case Motion::nodding:
        case Motion::cranking:
            return;
        case Motion::sweeping:
            setSwinging(object, 0.5f * mover.pace, 80);
            break;
        case Motion::fluttering:
            setSwinging(object, 2.4f * mover.pace, 14);
            break;
        case Motion::drifting:
            setDrifting(object);
            break;
    }
    object.add<DistanceObject>();
}

// With only the kinds that grow here, since each takes a megabyte of pictures.
void plant(LandscapeDefinition& land, const std::vector<Tree>& trees) {
    const std::vector<SharedMesh> models = treeModels();
    for (Tree tree : trees) {
        const SharedMesh& model = models[tree.kind];
        tree.kind =
            static_cast<int>(std::ranges::find(land.treeKinds, model) - land.treeKinds.begin());
        if (tree.kind == std::ssize(land.treeKinds)) land.treeKinds.push_back(model);
        land.trees.push_back(tree);
    }
}

void addDistanceManagers() {
    Object& managers = createObject("Distances");
    managers.add<ManageObject>();
    managers.add<LimitRenderDistance>({.SelfCamera = findOn<Camera>("Main Camera"),
                                       .RenderLimitData = {{{"SmallProps"}, {"LargeProps"}}},
                                       .lowDist = {60, 160},
                                       .normDist = {180, 450},
                                       .highDist = {280, 650}});
}

void addBirdsong() {
    Object& spot = createObject("Birdsong");
    auto& birds = spot.add<NatureSounds>();
    birds.audi = &spot.add<SoundSource>({.clip = sounds::birds(), .volume = 0, .loop = true});
    birds.pointStop = &spot;
    birds.maxDist = 60;
}

}  // namespace

Stage::Stage(Scenery scenery, const Nature& nature)
    : mapNumber_(scenery.map.number),
      weather_(nature.weather),
      ground_(scenery.ground),
      movers_(scenery.movers),
      woodland_(std::make_shared<Woodland>(scenery.trees)) {
    furnishRoads(scenery);
    LandscapeDefinition land{.heights = ground_};
    {
        const std::jthread meanwhile([&] {
            districts_ = mergeIntoDistricts(scenery.props);
            returnFreedMemory();  // what merging them took meanwhile
            roads_ = share(roadSurface(scenery));
            backdrop_ = backdropAround(*ground_, nature.distantHeight, nature.distantColor);
            facades();
        });
        paintLand(land, scenery, nature);
    }
    // Both live on in the districts and the woods. Let go before the landscape is made, they leave
    // room for it, which lowers the peak of loading a map.
    scenery.props = {};
    scenery.trees = {};
    returnFreedMemory();
    lightSlopes(land.colors, *ground_, weather_.sunlight(), weather_.air.groundBounce);
    landscape_ = std::make_shared<Landscape>(std::move(land));
}

void Stage::paintLand(LandscapeDefinition& land, const Scenery& scenery, const Nature& nature) {
    land.colors = paintGround(scenery, nature.groundColor);
    plant(land, scenery.trees);
    minimap_ = share(drawMinimap(land.colors, scenery), {.repeats = false});
    land.grassCover = grassCoverOf(land.colors);
    castShadows(land.colors, scenery, weather_.sunlight());
}

void Stage::build() const {
    addWeather(weather_, mapNumber_);
    addLand();
    addScenery();
    addEdges();
    addBirdsong();
    addDistanceManagers();
}

void Stage::addLand() const {
    Object& terrain = createObject("Terrain");
    terrain.tag = "Terrain";
    terrain.layer = layers::ground;
    terrain.add<Terrain>(landscape_);
    terrain.add<Collider>({.shape = HeightFieldShape{ground_}});
    for (const SharedMesh& side : backdrop_) {
        createObject("Backdrop").add<MeshView>(side, makeMaterial({.order = drawOrder::farSolid}));
    }
    createObject("Roads").add<MeshView>(roads_, makeMaterial(roadMaterial()));
}

void Stage::addScenery() const {
    Object& scenery = createObject("Scenery");
    const SharedMaterial walls = makeMaterial({.texture = facades(), .gloss = 0.8f});
    scenery.add<WindowLights>(walls);
    for (const District& district : districts_.all) {
        addOnLayer(scenery, "District", district.layer)
            .add<MeshView>({.surfaces = {{district.mesh, walls}},
                            .farLevels = {{skylineDistance, {district.skyline}}}});
    }
    addOnLayer(scenery, "Roofs", layers::ground)
        .add<Collider>({.shape = MeshShape{districts_.landable}});
    Object& obstacles = addOnLayer(scenery, "Walls", layers::structure);
    obstacles.add<Collider>({.shape = MeshShape{districts_.obstacles}});
    obstacles.add<HeliScratch>(obstacles.add<SoundSource>({.clip = sounds::scrape()}));
    addOnLayer(scenery, "Woods", layers::structure).add<SolidTrees>(woodland_);
    const SharedMaterial paint = makeMaterial();
    for (const Mover& mover : movers_) addMover(scenery, mover, paint);
}

}  // namespace content
