/*
 * Gives an object a soft dark spot on the surface beneath it. addPlumbShadow hangs a flat sheet
 * under the caster as a child, and before each drawing the component casts a ray from the caster
 * and lays the sheet where it hits.
 */
#include "content/effects/plumb_shadow.h"

#include "content/models/kit/solids.h"
#include "content/palette.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_view.h"
#include "engine/render/stock_textures.h"
#include "game/core/state/layers.h"

namespace content {
namespace {

constexpr LayerMask surfaces =
    maskOf(layers::ground, layers::obstacle, layers::structure, layers::water);
constexpr float longestDrop = 40;

// Nothing in the game asks where a shadow lies, so it is looked for only when it is drawn.
class PlumbShadow : public Component {
public:
    // Relies on the shadow being a child of its caster and on a MeshView beside this component.
    void beforeDrawing() override {
        const Pose caster = object().parent()->drawnPose();
        // Starting 0.3 above the caster lets one that rests on the ground still find it; the reach
        // below is thus 39.7.
        const auto hit = physics().cast(
            {.from = caster.position + worldUp * 0.3f, .length = longestDrop, .layers = surfaces});
        object().get<MeshView>()->setEnabled(hit.has_value());
        if (!hit) return;
        // Lifted 0.05 along the normal to keep clear of the surface, and tilted to match its
        // slope.
        const Pose onSurface{hit->point + hit->normal * 0.05f, turnBetween(worldUp, hit->normal)};
        // The hit is in world space, but a child's pose is relative, hence the conversion.
        object().setLocalPose(caster.toOwn(onSurface));
    }
};

}  // namespace

void addPlumbShadow(Object& caster, float width) {
    // One material serves all shadows; the sheet is made anew for each, as widths differ.
    static const SharedMaterial shade = makeMaterial({.shading = Shading::unlit,
                                                      .blending = Blending::alpha,
                                                      .color = palette::black.withAlpha(0.75f),
                                                      .texture = stock::softDot(),
                                                      .depthBias = 6});
    Object& shadow = caster.addChild("Shadow");
    shadow.add<MeshView>(share(sheet(Vec2(width))), shade);
    shadow.add<PlumbShadow>();
}

}  // namespace content
