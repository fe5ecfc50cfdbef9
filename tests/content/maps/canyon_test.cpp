// The canyon's rock and water fit together.
#include "content/maps/canyon/canyon.h"

#include "game/world/decoration/movers.h"
#include "tests/content/maps/map_scene.h"
#include "tests/support/engine_test.h"

namespace content::canyon {
namespace {

using namespace places;

class Canyon : public EngineTest {
protected:
    Canyon() { loadAlone(map(), app); }

    static std::optional<Hit> look(Vec3 from, Vec3 direction) {
        return physics().cast({from, direction, 200, solidOrWet});
    }
};

TEST_F(Canyon, TheRiverCanBeFlownBetweenSolidWallsAndThroughItsArches) {
    constexpr float height = 20, room = 14;
    const Path way = stretchOf(river(), 90, lengthOf(river()) - 60);
    for (std::size_t i = 1; i < way.size(); ++i) {
        const Vec3 point = way[i] + worldUp * height;
        SCOPED_TRACE(fmt::format("at z {:.0f}", point.z));
        ASSERT_TRUE(isOpenBetween(way[i - 1] + worldUp * height, point, room));
        ASSERT_EQ(look(point, -worldUp)->collider->layer(), layers::water);
        // The ground behind the cliffs never shows through them.
        for (const float side : {-1, 1}) {
            for (const float up : {0, 20, 40, 60}) {
                const auto wall =
                    look(point + worldUp * up, cross(worldUp, directionAt(way, i)) * side);
                ASSERT_TRUE(wall && wall->collider->object().tag != "Terrain");
            }
        }
    }
    for (const float northing : {northArchNorthing, greatArchNorthing, southArchNorthing})
        EXPECT_TRUE(look(riverAt(northing).above(height), worldUp)) << northing;
}

TEST_F(Canyon, TheDamHoldsTheReservoirBack) {
    for (float east = -500; east <= 500; east += 10) {
        const Vec3 behind = damCrest.shifted({east, 50, 1});
        EXPECT_GT(look(behind, -worldUp)->point.y, reservoirLevel + 1) << east;
    }
    const Hit water = *look(reservoir.above(50), -worldUp);
    EXPECT_EQ(water.collider->layer(), layers::water);
    EXPECT_NEAR(water.point.y, reservoirLevel, 0.01f);
}

TEST_F(Canyon, OpenPlacesAndTheCapsOfMesasCanBeLandedOn) {
    const std::pair<Place, float> open[] = {
        {visitorsPad, 20}, {runway, 14}, {puebloMesa.top(), 22}};
    for (const auto& [place, radius] : open) EXPECT_TRUE(isLevelAndOpen(place, radius, app));
}

TEST_F(Canyon, TheOilWellsPumpsNod) {
    std::vector<Ref<SinRotate>> swings = world().findAll<SinRotate>();
    std::erase_if(swings,
                  [](const auto& swing) { return swing->object().parent()->name() != "Pumpjack"; });
    ASSERT_EQ(swings.size(), 5u);
    const auto headOf = [](const SinRotate& swing) {
        const Object& beam = *swing.object().findChild("Model");
        return beam.position() + beam.forward() * 5.0f;
    };
    std::vector<Vec3> before;
    for (const auto& swing : swings) before.push_back(headOf(*swing));
    run(1);
    for (std::size_t i = 0; i < swings.size(); ++i) {
        const Vec3 moved = headOf(*swings[i]) - before[i];
        EXPECT_GT(std::abs(moved.y), 0.4f);
        EXPECT_LT(length(onMap(moved)), 0.2f);
    }
}

}  // namespace
}  // namespace content::canyon
