#include "content/maps/coast/making.h"

#include "content/models/kit/solids.h"
#include "content/palette.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/render/mesh_view.h"
#include "engine/render/terrain/terrain.h"
#include "game/core/state/layers.h"

namespace content::coast {

SharedTexture minimap() {
    return share(Image(4, 4, palette::grass));
}

void prepare() {
    landform();
}

void build() {
    Object& ground = createObject("Terrain");
    ground.tag = "Terrain";
    ground.layer = layers::ground;
    ground.add<Terrain>(std::make_shared<Landscape>(
        LandscapeDefinition{.heights = landform(), .colors = Image(4, 4, palette::grass)}));
    ground.add<Collider>({.shape = HeightFieldShape{landform()}});
    Object& sea = createObject("Sea");
    sea.layer = layers::water;
    sea.add<MeshView>(share(sheet(Vec2(mapSide)).painted(palette::deepWater)),
                      makeMaterial({.shading = Shading::water, .blending = Blending::alpha}));
    sea.add<Collider>(
        {.shape = BoxShape{{mapSide, 30, mapSide}}, .centre = {0, -15, 0}, .trigger = true});
    createObject("Directional light", {.rotation = fromAngles({42, 40, 0})}).add<Light>();
}

}  // namespace content::coast
