/*
 * Glares are drawn as additive cards square to the view, written into the queue's scratch mesh. A
 * lamp gives one card at its place in the world; the sun gives a row of them, placed on the screen
 * and faded as something comes before it. The lists of samples use the same draws as the queueing,
 * so both name the same materials.
 */
#include "engine/render/effects/lens_flare.h"

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/stock_textures.h"
#include "engine/scene/clock.h"

namespace engine {
namespace {

constexpr float blinksPerSecond = 8;

struct Ghost {
    float along;  // 0 on the sun, 1 in the middle of the view
    float share;  // of the view's height
    Color color;
};

constexpr Ghost ghosts[] = {
    {0.0f, 0.36f, Color::hex(0xfff0d0, 0.35f)}, {0.4f, 0.06f, Color::hex(0xffd080, 0.30f)},
    {0.7f, 0.11f, Color::hex(0x90ffb0, 0.18f)}, {1.25f, 0.05f, Color::hex(0xffa0d0, 0.30f)},
    {1.5f, 0.17f, Color::hex(0x80b0ff, 0.22f)}, {1.9f, 0.09f, Color::hex(0xffc070, 0.24f)},
};

Material glowOf(const SharedTexture& texture, bool alwaysInFront) {
    return {.shading = Shading::unlit,
            .blending = Blending::additive,
            .texture = texture,
            .fogged = !alwaysInFront,
            .alwaysInFront = alwaysInFront,
            .order = drawOrder::flares};
}

Draw lampDraw() {
    // Static, since the draw keeps only a pointer to it. Sharing it, and leaving the distance at
    // 0, also lets the glares of lamps queued one after another become one draw.
    static const Material material = glowOf(stock::glare(), false);
    return {.material = &material};
}

Draw ghostDraw() {
    static const Material material = glowOf(stock::softDot(), true);
    return {.material = &material};
}

// The depth is taken along the view's forward, not straight from the eye, so a card keeps its
// share of the height away from the middle too. Where the view is 2 m high, a share of 0.36 gives
// a radius of 0.36 m.
void addGlare(Mesh& mesh, const View& view, Vec3 centre, float share, Color color) {
    const float radius = share * view.heightAt(dot(centre - view.eye(), view.forward())) / 2;
    addCard(mesh, {centre, view.right() * radius, view.up() * radius, color});
}

bool isBlocked(Sightline line) {
    return std::ranges::any_of(Drawable::all(), [&](const Drawable& drawable) {
        return drawable.isRunning() && drawable.blocks(line);
    });
}

}  // namespace

// Looks neither at the view nor at the reach: each flare does its own culling when it is queued.
bool Flare::isInView(const Camera& camera, const View&, float) const {
    const Ref<FlareLayer> layer = camera.object().get<FlareLayer>();
    return layer && layer->isEnabled();
}

// The glare stands a little toward the eye, clear of the lamp's own housing.
void LensFlare::queue(DrawQueue& queue, const View& view, float) {
    const Vec3 lamp = object().drawnPose().position;
    const float away = distance(lamp, view.eye()), width = size * brightness;
    if (brightness <= 0 || away < view.lens().nearPlane || !view.sees(lamp, width)) return;
    // At brightness 1 and size 0.5, where the view is 100 m high, the true share is 0.005, so the
    // least share of 0.006 takes over.
    const float share = std::max(width / view.heightAt(away), leastShare * brightness);
    // Half the width at most, and never more than halfway to the eye.
    const Vec3 centre = moveToward(lamp, view.eye(), std::min(width, away) / 2);
    queue.addWritten(lampDraw(), [&](Mesh& mesh) { addGlare(mesh, view, centre, share, color); });
}

void LensFlare::listSamples(std::vector<Draw>& samples) const {
    samples.push_back(lampDraw());
}

void SunFlare::queue(DrawQueue& queue, const View& view, float) {
    const Vec3 toSun = -object().forward();
    const Vec3 sun = view.toViewport(view.eye() + toSun);
    const Vec2 offCentre = glm::abs(Vec2(sun) * 2.0f - 1.0f);
    const float inView = sun.z > 0 ? smoothStep(1.1f, 0.8f, std::max(offCentre.x, offCentre.y)) : 0;
    if (inView == 0) return;

    // Asked only once the sun is known to be in view, as the search goes through the drawables.
    // Until then openness_ stands still. A full change takes an eighth of a second.
    const bool hidden = isBlocked({view.eye(), toSun});
    openness_ =
        moveToward(openness_, hidden ? 0 : 1, gameClock().realFrameTime() * blinksPerSecond);
    const Ref<Light> light = object().get<Light>();
    if (!light) return;
    const Color tint = light->color.withAlpha(clamp01(light->intensity) * inView * openness_);
    if (tint.a == 0) return;
    queue.addWritten(ghostDraw(), [&](Mesh& mesh) {
        for (const Ghost& ghost : ghosts) {
            // Runs from the sun through the middle and beyond: with the sun at 0.9 across, a ghost
            // at 1.5 lies at 0.9 - 0.4 * 1.5 = 0.3.
            const Sightline line = view.through(Vec2(sun) + (0.5f - Vec2(sun)) * ghost.along);
            addGlare(mesh, view, line.origin + line.direction, ghost.share, ghost.color * tint);
        }
    });
}

void SunFlare::listSamples(std::vector<Draw>& samples) const {
    samples.push_back(ghostDraw());
}

}  // namespace engine
