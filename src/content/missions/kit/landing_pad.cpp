#include "content/missions/kit/landing_pad.h"

#include "content/models/markers/markers.h"
#include "engine/physics/collider.h"
#include "game/core/state/layers.h"

namespace content {
namespace {

constexpr Vec3 columnSize{5, 70, 5};
constexpr float columnAlpha = 0.5f;
constexpr float columnVisibleDistance = 900;
constexpr float fadedOutWithin = 35;
constexpr float fullBeyond = 110;

// Up close it would only stand between the camera and the helicopter.
class DistantColumn : public MeshView {
public:
    using MeshView::MeshView;

    void queue(DrawQueue& queue, const View& view) override {
        opacity =
            smoothStep(fadedOutWithin, fullBeyond, length(flat(view.eye() - object().position())));
        if (opacity > 0) MeshView::queue(queue, view);
    }
};

}  // namespace

void makeLandingPad(Object& pad, const Model& model) {
    pad.layer = layers::playerZone;
    pad.add<MeshView>(model);
    pad.add<Collider>({.shape = MeshShape{markers::padTrigger()}, .trigger = true});

    Object& deck = pad.addChild("Deck");
    deck.layer = layers::ground;
    deck.add<Collider>({.shape = MeshShape{markers::padSolid()}});
}

Object& addLightColumn(Object& pad, Color color) {
    Object& column = pad.addChild("LightColumn", {.scale = columnSize});
    column.add<DistantColumn>(
        {.surfaces = {{markers::lightColumn(), markers::glowing(color.withAlpha(columnAlpha))}},
         .visibleDistance = columnVisibleDistance});
    return column;
}

}  // namespace content
