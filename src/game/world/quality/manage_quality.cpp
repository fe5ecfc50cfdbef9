/*
 * Turns the quality level into settings for terrain, camera and renderer, and gives the pulse on
 * which distance checks elsewhere run. SetQuality has chooseValues fill the members, then hands
 * them on to the terrains, the main camera, graphics() and Config. It relies on the terrains and
 * the camera that onCreate has found. The pulse is separate: onFrame adds up frame times and
 * raises Config::refreshObjectQuality when enough have passed.
 */
#include "game/world/quality/manage_quality.h"

#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/terrain/terrain.h"
#include "engine/scene/clock.h"
#include "engine/scene/world.h"
#include "game/core/state/phase.h"
#include "game/core/utilities/orrin_utils.h"

namespace game {
namespace {

constexpr float grassDensity = 0.4f;
constexpr float lowSoftwareResolution = 0.75f;

// For low, normal and high quality. Wide views over the hills from high up reach it, and on high
// the busiest stretches of a flight low over them.
constexpr Vec3 mostGroundTriangles{6000, 10000, 12000};

}  // namespace

void ManageQuality::onCreate() {
    // The timer starts at its limit, so the first frame of any length sets off a pulse.
    Config::refreshObjectQualityTime = refreshObjectQualityHZ;
    allTerrain = world().findAll<Terrain>();
    mainCamera = findMainCamera();
}

void ManageQuality::onDestroy() {
    // The setting belongs to graphics() and not to this component, so the reduced value of low
    // quality would otherwise stay in force.
    graphics().softwareResolution = 1;
}

void ManageQuality::beforeFirstFrame() {
    SetQuality(fractionOf(Config::Quality));
}

void ManageQuality::onFrame() {
    Config::refreshObjectQualityTime += frameTime();
    // refreshObjectQualityHZ serves as an interval, not a rate: at 0.5 the pulse comes once the
    // sum exceeds 0.5. The flag is worked out afresh in each frame, so it drops in the next unless
    // that frame alone outlasts the interval.
    Config::refreshObjectQuality = Config::refreshObjectQualityTime > refreshObjectQualityHZ;
    if (Config::refreshObjectQuality) Config::refreshObjectQualityTime = 0;
}

float ManageQuality::fractionOf(int quality) {
    return fractionBetween(qualityLow, qualityHigh, quality);
}

void ManageQuality::SetQuality(float i) {
    if (Config::DEBUG) logInfo("QUALITY : {}", i);
    // Must come first, as everything below reads the members it fills.
    chooseValues(i);
    const bool isLow = i <= 0;
    for (const Ref<Terrain>& terrain : allTerrain) {
        terrain->quality = {
            .pixelError = PixelError,
            .mostGroundTriangles = static_cast<int>(OrrinUtils::QualityToV3(mostGroundTriangles)),
            .groundFirst = isLow,
            .baseMapDistance = BaseMapDistance,
            .treeDistance = TreeDistance,
            .treeBillboardDistance = TreeBillboard,
            .treeFadeLength = TreeFadeBillboard,
            .grassDistance = GrassDistance,
            .grassDensity = GrassDistance > 0 ? grassDensity : 0};
    }
    Config::ObjectDistance = ObjectDistance;
    mainCamera->lens.farPlane = CameraDistance;
    graphics().anisotropicFiltering = Anisotropic = true;
    graphics().softwareResolution = isLow ? lowSoftwareResolution : 1;
}

void ManageQuality::chooseValues(float fraction) {
    // QualityToV3 is not given the fraction, so these five follow the level in force, while the
    // tree distances below follow the argument. They agree when SetQuality is passed the fraction
    // of that level.
    PixelError = OrrinUtils::QualityToV3(PixelError_C);
    BaseMapDistance = OrrinUtils::QualityToV3(BaseMapDistance_C);
    GrassDistance = OrrinUtils::QualityToV3(GrassDistance_C);
    ObjectDistance = OrrinUtils::QualityToV3(ObjectDistance_C);
    CameraDistance = OrrinUtils::QualityToV3(CameraDistance_C);

    // Ends of 100 and 300 give 200 at a fraction of 0.5.
    const auto between = [fraction](Vec2 ends) { return lerp(ends.x, ends.y, fraction); };
    TreeDistance = between(TreeDistance_C);
    TreeBillboard = between(TreeBillboard_C);
    TreeFadeBillboard = between(TreeFadeBillboard_C);
}

void requestRefreshPulse() {
    constexpr float longOverdue = 999;
    // The next ManageQuality::onFrame finds the timer past any interval below 999, raises the
    // pulse and starts again from 0.
    Config::refreshObjectQualityTime = longOverdue;
}

}  // namespace game
