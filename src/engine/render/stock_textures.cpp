/*
 * Paints pictures from formulas of a point in the unit square, most of them shaped by layers of
 * tiling noise. The textures without arguments are kept in function statics, painted at the first
 * call and once even if threads race for it. Clouds are painted for each cover from one shared
 * field of densities, and live only as long as someone holds them.
 */
#include "engine/render/stock_textures.h"

#include <map>
#include <mutex>

#include "engine/math/random.h"

namespace engine {
namespace {

constexpr Sampling single{.repeats = false};

Vec2 slopeAtCorner(glm::ivec2 corner, int cells, std::uint32_t seed) {
    // Folding makes opposite sides of the unit use the same slopes, which is what lets the noise
    // tile. The second remainder is for negative corners: with 4 cells, -1 becomes 3 and 4 becomes
    // 0.
    const glm::uvec2 folded = (corner % cells + cells) % cells;
    std::uint32_t hash = folded.x * 0x9e3779b1u ^ folded.y * 0x85ebca77u ^ seed * 0xc2b2ae3du;
    hash = (hash ^ hash >> 15) * 0x2c1b3c6du;
    hash = (hash ^ hash >> 12) * 0x297a2d39u;
    return Vec2(hash >> 24, hash >> 16 & 0xff) / 127.5f - 1.0f;
}

float gradientNoise(Vec2 point, int cells, std::uint32_t seed) {
    const Vec2 grid = point * static_cast<float>(cells);
    const glm::ivec2 cell = glm::floor(grid);
    const Vec2 within = grid - Vec2(cell);
    const auto from = [&](int x, int y) {
        return dot(slopeAtCorner(cell + glm::ivec2(x, y), cells, seed), within - Vec2(x, y));
    };
    // The easing is flat at 0 and 1, so no crease shows where two cells meet.
    const Vec2 eased = within * within * (3.0f - 2.0f * within);
    return lerp(lerp(from(0, 0), from(1, 0), eased.x), lerp(from(0, 1), from(1, 1), eased.x),
                eased.y);
}

// 0 in the middle of a picture and 1 in the middle of its sides.
float radiusAt(Vec2 point) {
    return length(point * 2.0f - 1.0f);
}

Color grey(float value, float alpha = 1) {
    return {value, value, value, alpha};
}

Color puffAt(Vec2 point) {
    const float billow = tilingNoise(point, 4, 3) - 0.5f;
    const float cover = smoothStep(0.95f, 0.3f, radiusAt(point) - billow * 0.7f);
    // The second factor brings the alpha to 0 at radius 1. Without it a strong billow would be cut
    // off by the picture's side: at 0.5 it lowers a radius of 1 to 0.65, where there is still
    // cover.
    return grey(0.9f + billow * 0.4f, cover * smoothStep(1, 0.85f, radiusAt(point)));
}

Color glareAt(Vec2 point) {
    const Vec2 offset = glm::abs(point * 2.0f - 1.0f);
    const float fade = clamp01(1 - length(offset));
    // The smaller offset is the distance to the nearer axis, so the rays form a thin cross: 0.05
    // away from an axis they are down to exp(-2), about 0.14.
    const float rays = std::exp(-40 * std::min(offset.x, offset.y)) * fade;
    return grey(1,
                0.7f * fade * fade * fade + smoothStep(0.25f, 0.05f, length(offset)) + 0.5f * rays);
}

Color rippleAt(Vec2 point) {
    // One pixel of the picture that ripples() paints, so the two must change together. Red and
    // green hold the slope about 0.5: a height that falls by 0.01 over one step gives 0.56.
    constexpr float step = 1.0f / 256;
    constexpr float steepness = 6;
    const auto heightAt = [](Vec2 at) { return tilingNoise(at * Vec2(1, 2), 6, 3, 7); };
    const float height = heightAt(point);
    return {0.5f + (height - heightAt(point + Vec2(step, 0))) * steepness,
            0.5f + (height - heightAt(point + Vec2(0, step))) * steepness, height};
}

Color grainAt(Vec2 point) {
    const float patches = tilingNoise(point, 6, 3, 1) - 0.5f;
    const float specks = tilingNoise(point, 48, 3, 2) - 0.5f;
    const float value = 0.5f + 0.11f * specks + 0.07f * patches;
    return {value + 0.03f * patches, value, value};
}

Image paintGrassTuft() {
    constexpr int size = 64, bladeCount = 11;
    Image image(size, size);
    Random random;
    for (int blade = 0; blade < bladeCount; ++blade) {
        const float lean = random.around(0.3f), height = random.between(0.55f, 1.0f) * size;
        const float shade = random.between(0.8f, 0.88f);
        for (int rise = 0; rise < height; ++rise) {
            const float along = static_cast<float>(rise) / height;
            // The bend grows with the square of the height. A lean of 0.3 puts the tip's middle at
            // 0.98 of the width, or 62.7, and its last pixel at 63, just inside the picture.
            const float middle = (0.5f + lean * (0.6f + along * along)) * size;
            const float halfWidth = 0.5f + 2.2f * (1 - along);
            for (int x = roundToInt(middle - halfWidth); x < middle + halfWidth; ++x)
                image.set(x, size - 1 - rise, grey(shade + 0.15f * along));
        }
    }
    image.bleedColors();
    return image;
}

// The clouds' shapes, a byte for each pixel of a side of `cloudSide`. Every sky shares them.
constexpr int cloudSide = 512;

const std::vector<std::uint8_t>& cloudDensities() {
    static const std::vector<std::uint8_t> densities = [] {
        std::vector<std::uint8_t> bytes(cloudSide * cloudSide);
        for (int y = 0; y < cloudSide; ++y)
            for (int x = 0; x < cloudSide; ++x) {
                const Vec2 point = (Vec2(x, y) + 0.5f) / static_cast<float>(cloudSide);
                bytes[y * cloudSide + x] = Pixel::of(grey(tilingNoise(point, 5, 5, 3))).r;
            }
        return bytes;
    }();
    return densities;
}

Image paintClouds(float cover) {
    constexpr Color underside = Color::hex(0xc3cfe0);
    // The density at which clouds begin: 0.82 for a cover of 0 and about 0.64 for 0.35. At 1 the
    // second term takes it to -0.1, so that even a density of 0 is fully opaque.
    const float edge = lerp(0.82f, 0.3f, cover) - 0.4f * smoothStep(0.7f, 1, cover);
    const std::vector<std::uint8_t>& densities = cloudDensities();
    return Image::painted(cloudSide, cloudSide, [&](Vec2 point) {
        const glm::ivec2 pixel = point * static_cast<float>(cloudSide);
        const float density = densities[pixel.y * cloudSide + pixel.x] / 255.0f;
        const Color color = lerp(colors::white, underside, smoothStep(edge + 0.04f, 1, density));
        return color.withAlpha(smoothStep(edge - 0.04f, edge + 0.09f, density));
    });
}

}  // namespace

float tilingNoise(Vec2 point, int cells, int octaves, std::uint32_t seed) {
    float sum = 0.5f, strength = 0.7f;
    // Four cells and three octaves add noise of 4, 8 and 16 cells at strengths 0.7, 0.35 and
    // 0.175. Doubling keeps the cells whole in number, so each octave still tiles.
    for (int octave = 0; octave < octaves; ++octave, cells *= 2, strength /= 2)
        sum += strength * gradientNoise(point, cells, seed + static_cast<std::uint32_t>(cells));
    return clamp01(sum);
}

namespace stock {

const SharedTexture& softDot() {
    const auto dotAt = [](Vec2 point) { return grey(1, smoothStep(1, 0, radiusAt(point))); };
    static const SharedTexture texture = share(Image::painted(32, 32, dotAt), single);
    return texture;
}

const SharedTexture& puff() {
    static const SharedTexture texture = share(Image::painted(64, 64, puffAt), single);
    return texture;
}

const SharedTexture& glare() {
    static const SharedTexture texture = share(Image::painted(128, 128, glareAt), single);
    return texture;
}

const SharedTexture& grassTuft() {
    static const SharedTexture texture = share(paintGrassTuft(), single);
    return texture;
}

const SharedTexture& groundGrain() {
    static const SharedTexture texture = share(Image::painted(256, 256, grainAt));
    return texture;
}

const SharedTexture& ripples() {
    static const SharedTexture texture = share(Image::painted(256, 256, rippleAt));
    return texture;
}

SharedTexture clouds(float cover) {
    static std::mutex mutex;
    static std::map<float, std::weak_ptr<Texture>> made;
    // Held while painting too, so that two threads asking for the same cover do not both paint it.
    // An entry whose texture is gone gives null here and is filled again.
    const std::scoped_lock lock(mutex);
    if (SharedTexture known = made[cover].lock()) return known;
    SharedTexture texture = share(paintClouds(cover));
    texture->leaveToRenderer();  // skies change by their tint alone
    made[cover] = texture;
    return texture;
}

}  // namespace stock
}  // namespace engine
