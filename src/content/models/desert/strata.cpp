#include "content/models/desert/strata.h"

#include "engine/math/random.h"
#include "engine/render/stock_textures.h"

namespace content {
namespace {

struct Bed {
    float top;
    Color tint;
};

constexpr Color pale{1, 1, 1}, buff{0.98f, 0.82f, 0.68f}, amber{0.94f, 0.67f, 0.51f},
    red{0.86f, 0.53f, 0.42f}, maroon{0.72f, 0.43f, 0.38f};

constexpr Bed beds[] = {{0.10f, red},  {0.13f, maroon}, {0.27f, amber},  {0.30f, buff},
                        {0.35f, pale}, {0.43f, buff},   {0.45f, red},    {0.56f, amber},
                        {0.70f, red},  {0.73f, buff},   {0.79f, maroon}, {0.88f, red},
                        {0.90f, pale}, {1.01f, amber}};

// Each bed is cracked into blocks, which have weathered differently.
float weathering(const Bed& bed, float across) {
    constexpr float blocks = 26, crackWidth = 0.07f;
    const float along =
        across * blocks + bed.top * 37 + 0.6f * std::sin(across * 71 + bed.top * 50);
    const float luck = Random(static_cast<std::uint64_t>(along + 1)).fraction();
    return wrap(along, 1) < crackWidth && luck > 0.4f ? 0.86f : 0.95f + 0.07f * luck;
}

}  // namespace

Color strataAt(Vec2 point) {
    constexpr float overhang = 0.012f;
    const float height =
        wrap(point.y + 0.005f * std::sin(point.x * 23) + 0.003f * std::sin(point.x * 61), 1);
    const Bed& bed = *std::ranges::find_if(beds, [=](const Bed& one) { return height < one.top; });
    const float shadow = lerp(0.86f, 1, (bed.top - height) / overhang);
    return bed.tint.shaded(weathering(bed, point.x) * shadow);
}

Color caprockAt(Vec2 point) {
    constexpr float sheets = 7;
    const Vec2 tile(wrap(2 * point.x, 1), point.y);
    const float height = tilingNoise(tile, 3, 3), acrossSheet = wrap(height * sheets, 1);
    const float grain = tilingNoise(tile, 48, 2);
    return lerp(buff, pale, 0.45f + 0.4f * height + 0.2f * acrossSheet)
        .shaded(0.92f + 0.1f * grain);
}

}  // namespace content
