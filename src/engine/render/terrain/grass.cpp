/*
 * Scatters grass cards over the patches of a fixed grid around the eye, afresh for each view.
 * `queue` picks the patches in range and the bare discs close to each, and `writePatch` walks
 * through a patch's tufts, whose number in the random sequence also decides how far off they are
 * still drawn. Cover and ground colour are both looked up through `pixelAt`. A patch's seed
 * depends on its grid place alone, so a tuft keeps its spot and full size from view to view.
 */
#include "engine/render/terrain/grass.h"

#include <algorithm>
#include <iterator>

#include "engine/math/random.h"
#include "engine/render/stock_textures.h"

namespace engine {
namespace {

constexpr float patchSize = 16;
constexpr float tuftsInDensestPatch = 200;
constexpr float unthinnedShare = 0.2f;  // of the grass distance
constexpr float smallestTuft = 0.5f, largestTuft = 1.0f;
constexpr float brightening = 1.16f;  // makes up for the grey of the tuft's picture
constexpr int colorReduction = 4;     // in width and in height

std::vector<std::uint8_t> opacityOf(const Image& picture) {
    const std::span pixels(picture.data(), picture.width() * picture.height());
    std::vector<std::uint8_t> opacity(pixels.size());
    std::ranges::transform(pixels, opacity.begin(), &Pixel::a);
    return opacity;
}

bool reaches(const BareDisc& disc, Vec2 middle) {
    // Tests a square grown by the radius, so a disc off a corner can pass without touching the
    // patch; `isBare` still decides for each tuft.
    const Vec2 apart = glm::abs(disc.centre - middle);
    return std::max(apart.x, apart.y) < patchSize / 2 + disc.radius;
}

bool isBare(Vec2 place, std::span<const BareDisc> bareDiscs) {
    return std::ranges::any_of(bareDiscs, [place](const BareDisc& disc) {
        return distance(place, disc.centre) < disc.radius;
    });
}

// The share of the tufts that is drawn at a distance.
float shareAt(float distance, const TerrainQuality& quality) {
    // Half way out this gives (0.2 / 0.5)² * 0.75 = 0.12. Close up the share exceeds 1, so callers
    // must allow for that; from the grass distance on it is 0. The floor of 0.01 also takes in
    // negative distances.
    const float wayOut = std::max(distance / quality.grassDistance, 0.01f);
    return square(unthinnedShare / wayOut) * clamp01(1 - square(wayOut));
}

}  // namespace

Grass::Grass(std::shared_ptr<const HeightField> field, const Image& groundColors, Image cover)
    : field_(std::move(field)),
      groundColors_(groundColors.shrunk(colorReduction)),
      cover_(opacityOf(cover)),
      coverSize_(cover.width(), cover.height()),
      material_{.blending = Blending::cutOut, .texture = stock::grassTuft()} {}

void Grass::queue(DrawQueue& queue, const View& view, const TerrainQuality& quality,
                  std::span<const BareDisc> bareDiscs) const {
    if (cover_.empty() || quality.grassDistance <= 0) return;
    // A patch reaches half its size to each side of its middle, so this edge keeps whole patches
    // inside the field.
    const Vec2 edge(field_->size() / 2 - patchSize);
    const glm::ivec2 low = glm::max(onMap(view.eye()) - quality.grassDistance, -edge) / patchSize;
    const glm::ivec2 high = glm::min(onMap(view.eye()) + quality.grassDistance, edge) / patchSize;
    std::vector<BareDisc> nearPatch;
    queue.addWritten(sample(), [&](Mesh& mesh) {
        for (int row = low.y; row <= high.y; ++row) {
            for (int column = low.x; column <= high.x; ++column) {
                const Vec2 middle = Vec2(column, row) * patchSize;
                nearPatch.clear();
                std::ranges::copy_if(
                    bareDiscs, std::back_inserter(nearPatch),
                    [middle](const BareDisc& one) { return reaches(one, middle); });
                writePatch(mesh, {column, row}, view, quality, nearPatch);
            }
        }
    });
}

void Grass::writePatch(Mesh& mesh, glm::ivec2 patch, const View& view,
                       const TerrainQuality& quality, std::span<const BareDisc> bareDiscs) const {
    const Vec2 middle = Vec2(patch) * patchSize;
    const Vec3 centre = atHeight(middle, field_->heightAt(middle));
    if (!view.sees(centre, patchSize)) return;

    const float tuftCount = tuftsInDensestPatch * quality.grassDensity;
    // The share falls with distance, so measuring from a patch size nearer than the centre gives a
    // bound for the loop. The half diagonal is only 11.3.
    const float mostShown = clamp01(shareAt(distance(centre, view.eye()) - patchSize, quality));
    const Vec3 across = unit(flat(view.right())), upright = unit(worldUp + view.up());
    const Vec3 normal = field_->normalAt(middle);
    // The casts to 32 bits keep a negative coordinate from spilling its sign into the other half
    // of the seed.
    Random random(std::uint64_t{static_cast<std::uint32_t>(patch.x)} << 32 |
                  static_cast<std::uint32_t>(patch.y));
    for (float tuft = 1; tuft < tuftCount * mostShown; ++tuft) {
        // Each tuft takes its random numbers before any test can skip it, and the braces fix x
        // before y. Otherwise a moving disc would shift all later tufts of the patch.
        const Vec2 place =
            middle + Vec2{random.around(patchSize / 2), random.around(patchSize / 2)};
        const float fullSize = random.between(smallestTuft, largestTuft);
        if (random.fraction() >= coverAt(place) || isBare(place, bareDiscs)) continue;

        const Vec3 foot = atHeight(place, field_->heightAt(place));
        const float shown = tuftCount * shareAt(distance(foot, view.eye()), quality);
        if (tuft >= shown) continue;
        // With 20 shown, tuft 15 has half its size and tuft 20 none, so tufts shrink away with
        // distance instead of vanishing at once.
        const float half = fullSize * fractionBetween(shown, shown / 2, tuft) / 2;
        // The card's lower edge lies a tenth of `half` below the foot, which hides gaps on uneven
        // ground.
        addCard(mesh, {.centre = foot + upright * half * 0.6f,
                       .right = across * half,
                       .up = upright * half * 0.7f,
                       .color = lookUp(groundColors_, place).shaded(brightening).withAlpha(1),
                       .normal = normal});
    }
}

glm::ivec2 Grass::pixelAt(Vec2 point, glm::ivec2 size) const {
    // Row 0 is the north, hence the negated y. The clamp is needed on the far edges, where the
    // share is 1 and the pixel would equal the size.
    const glm::ivec2 pixel = (Vec2(point.x, -point.y) / field_->size() + 0.5f) * Vec2(size);
    return glm::clamp(pixel, glm::ivec2(0), size - 1);
}

Color Grass::lookUp(const Image& map, Vec2 point) const {
    const glm::ivec2 pixel = pixelAt(point, glm::ivec2(map.size()));
    return map.at(pixel.x, pixel.y);
}

float Grass::coverAt(Vec2 point) const {
    const glm::ivec2 pixel = pixelAt(point, coverSize_);
    return Pixel{.a = cover_[static_cast<std::size_t>(pixel.y * coverSize_.x + pixel.x)]}.color().a;
}

}  // namespace engine
