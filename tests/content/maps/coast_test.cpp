// The promises that the coast's places make to its missions.
#include "content/maps/coast/coast.h"

#include "tests/content/maps/map_scene.h"
#include "tests/support/engine_test.h"

namespace content::coast {
namespace {

using namespace places;

class Coast : public EngineTest {
protected:
    Coast() { loadAlone(map(), app); }

    // The cast starts 200 m above the point, so the result is the uppermost surface there, a roof
    // or a deck before the ground beneath it. It is dereferenced unchecked, so the point must have
    // ground, structure or water under it.
    static Hit topAt(Vec3 point) {
        return *physics().cast({.from = point + worldUp * 200.0f, .layers = solidOrWet});
    }
};

TEST_F(Coast, OpenPlacesCanBeLandedOn) {
    // Each radius is in metres. The ship's deck is long and narrow, so three discs of 12 m set 18
    // m apart cover it from 30 m behind its place to 30 m ahead.
    const std::pair<Place, float> open[] = {{heliportApron, 20},      {citySquare, 30},
                                            {skyscraperRoof, 19},     {quay, 35},
                                            {quayWest, 20},           {shipDeck, 12},
                                            {shipDeck.ahead(18), 12}, {shipDeck.ahead(-18), 12},
                                            {warehouseLanes[0], 8},   {warehouseLanes[3], 8},
                                            {rescueIslet, 25},        {coastRoadLayBy, 20},
                                            {villageGreen, 30},       {forestClearing, 40},
                                            {wreckingYard, 30},       {yardForecourt, 20},
                                            {mountainLedge, 22},      {passLayBy, 20},
                                            {paradeGround, 30},       {behindTheBarn, 8}};
    for (const auto& [place, radius] : open) EXPECT_TRUE(isLevelAndOpen(place, radius, app));
}

TEST_F(Coast, WaterIsDeepWhereBucketsAreFilled) {
    for (const Place& water : {bay, lake, lake.ahead(90), lake.ahead(-90), lake.toTheRight(90)}) {
        EXPECT_EQ(topAt(water).collider->layer(), layers::water);
        EXPECT_NEAR(topAt(water).point.y, water.position.y, 0.01f);
        EXPECT_LT(map().groundHeight(water.spot()), water.position.y - 14);
    }
}

TEST_F(Coast, TheRiverIsWetAndCanBeFlownFromLakeToSea) {
    for (std::size_t i = 1; i < river().size(); ++i) {
        // Half the headroom up, the ray below starts under a bridge's deck. Cast from 200 m up, as
        // topAt does, it would meet the deck before the water.
        const Vec3 point = river()[i], clearance(0, bridgeHeadroom / 2 + 0.5f, 0);
        SCOPED_TRACE(fmt::format("at z {:.0f}", point.z));
        const auto below = physics().cast({.from = point + clearance, .layers = solidOrWet});
        ASSERT_EQ(below->collider->layer(), layers::water);
        ASSERT_NEAR(below->point.y, point.y, 0.6f);
        for (const float aside : {-15, 0, 15}) {
            const Path way = beside(river(), aside);
            ASSERT_TRUE(isOpenBetween(way[i - 1] + clearance, way[i] + clearance, 7));
        }
    }
}

TEST_F(Coast, RoofsAndTreesAreSolid) {
    for (const Place& home : villageHouses) {
        EXPECT_EQ(topAt(home).collider->layer(), layers::structure);
        EXPECT_NEAR(topAt(home.ahead(0.1f)).point.y, home.position.y + villageRoofHeight, 0.2f);
    }
    const Place inWood = map().onGround({-700, 420}, 90).above(7);
    // The wood has nothing to strike until the player has been there, so the visit must come
    // before the cast.
    visit(inWood, app);
    const auto hit =
        physics().cast({inWood, directionOfHeading(90), 20, maskOf(layers::structure), 4});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->object().name(), "Trees");
}

TEST(Routes, TakeTheShortestWayAndKeepToTheirLaneRoundCorners) {
    using namespace junctions;
    // Two blocks along and three across make the five block pitches expected below. The 3.5 m is
    // the lane's distance from the centre line, which leaves half a metre to spare in the 4 m
    // limit.
    const Path lane = roads().route({city(0, 0), city(2, 0), city(2, 3)}, 3.5f);
    EXPECT_NEAR(lengthOf(lane), 5 * blockPitch, 5);
    EXPECT_THAT(lane.front(), isNear(city(0, 0).shifted({0, 0, -3.5f}).position, 0.01f));
    for (const Vec3 point : lane)
        EXPECT_LT(distance(point, roads().nearest(onMap(point)).position), 4);
    // The lake is no junction of the road network, so no route can lead there.
    EXPECT_THROW(roads().route({city(0, 0), lake}), Fault);
}

}  // namespace
}  // namespace content::coast
