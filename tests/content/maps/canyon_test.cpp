// The canyon's rock and water fit together.
#include "content/maps/canyon/canyon.h"

#include "content/models/desert/desert_works.h"
#include "engine/render/mesh_view.h"
#include "game/helicopter/effects/heli_rotate.h"
#include "game/world/decoration/movers.h"
#include "tests/content/maps/map_scene.h"
#include "tests/support/engine_test.h"

namespace content::canyon {
namespace {

using namespace places;

class Canyon : public EngineTest {
protected:
    Canyon() { loadAlone(map(), app); }

    // Reaches 200 and stops at water as well as at rock.
    static std::optional<Hit> look(Vec3 from, Vec3 direction) {
        return physics().cast({from, direction, 200, solidOrWet});
    }
};

TEST_F(Canyon, TheRiverCanBeFlownBetweenSolidWallsAndThroughItsArches) {
    constexpr float height = 20, room = 14;
    // Leaves out the first 90 and the last 60 of the river's length.
    const Path way = stretchOf(river(), 90, lengthOf(river()) - 60);
    for (std::size_t i = 1; i < way.size(); ++i) {
        const Vec3 point = way[i] + worldUp * height;
        SCOPED_TRACE(fmt::format("at z {:.0f}", point.z));
        ASSERT_TRUE(isOpenBetween(way[i - 1] + worldUp * height, point, room));
        ASSERT_EQ(look(point, -worldUp)->collider->layer(), layers::water);
        // The ground behind the cliffs never shows through them.
        for (const float side : {-1, 1}) {
            // Counted from point, itself 20 above the way, so the level rays leave at 20, 40, 60
            // and 80.
            for (const float up : {0, 20, 40, 60}) {
                const auto wall =
                    look(point + worldUp * up, cross(worldUp, directionAt(way, i)) * side);
                // Fails also if a ray meets nothing within 200, which would be a gap in the cliff.
                ASSERT_TRUE(wall && wall->collider->object().tag != "Terrain");
            }
        }
    }
    // A hit overhead shows that the arch spans the river there.
    for (const float northing : {northArchNorthing, greatArchNorthing, southArchNorthing})
        EXPECT_TRUE(look(riverAt(northing).above(height), worldUp)) << northing;
}

TEST_F(Canyon, TheDamHoldsTheReservoirBack) {
    for (float east = -500; east <= 500; east += 10) {
        const Vec3 behind = damCrest.shifted({east, 50, 1});
        // Each of the 101 points, 10 apart, needs a surface below it that is more than 1 above the
        // water's level.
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

// Each beam nods, and the rods from its crank's pin hold on to its rear end all the way round.
TEST_F(Canyon, TheOilWellsPumpsNodWorkedByTheirCranks) {
    // Holds references and no positions, so every method gives the pose of the moment.
    struct Pump {
        Ref<Object> beam, crank, rods;
        Vec3 head() const { return beam->position() + beam->forward() * 5.0f; }
        // The beam's origin is its pivot, so the model's offset from pivot to end needs only the
        // beam's rotation.
        Vec3 rearEnd() const {
            return beam->position() + beam->rotation() * (pumpjackBeamEnd - pumpjackPivot);
        }
        // The rods start at the pin and are as long as the beam's end is higher than the shaft.
        Vec3 rodsTop() const {
            return rods->position() + rods->up() * (pumpjackBeamEnd.y - pumpjackShaft.y);
        }
        Vec3 pin() const { return rods->position(); }
    };
    std::vector<Ref<HeliRotateX>> cranks = world().findAll<HeliRotateX>();
    std::erase_if(cranks, [](const auto& turning) { return turning->object().name() != "Crank"; });
    // Beams and cranks are found separately, so each beam is paired with the crank nearest to it.
    const auto crankNearest = [&](Vec3 point) -> Ref<Object> {
        return std::ranges::min(
                   cranks, {},
                   [&](const auto& crank) { return distance(crank->object().position(), point); })
            ->object();
    };
    std::vector<Pump> pumps;
    for (const Ref<SinRotate>& swing : world().findAll<SinRotate>()) {
        if (swing->object().parent()->name() != "Pumpjack") continue;
        const Ref<Object> beam = swing->object().findChild("Model"),
                          crank = crankNearest(beam->position());
        pumps.push_back({beam, crank, crank->findChild("Pin")->findBelow<MeshView>()->object()});
    }
    // Stops here if pumps are missing, since the loops below would pass unnoticed over an empty
    // list.
    ASSERT_EQ(pumps.size(), 5u);
    std::vector<Vec3> heads, pins;
    for (const Pump& pump : pumps) {
        heads.push_back(pump.head());
        pins.push_back(pump.pin());
    }
    for (int frame = 1; frame <= 4 * framesPerSecond; ++frame) {
        runFrames(1);
        for (std::size_t i = 0; i < pumps.size(); ++i) {
            // Checked in every frame, with a little slack, since the beam's SinRotate and the
            // crank's HeliRotateX are separate movers.
            ASSERT_LT(distance(pumps[i].rodsTop(), pumps[i].rearEnd()), 0.12f) << frame;
            // The nod is measured once, a second after the heads were noted.
            if (frame != framesPerSecond) continue;
            const Vec3 nod = pumps[i].head() - heads[i];
            EXPECT_GT(std::abs(nod.y), 0.4f);
            // An arm of 5 that rises 0.4 from level draws in by only about 0.02, so the head moves
            // nearly straight up or down.
            EXPECT_LT(length(onMap(nod)), 0.2f);
        }
    }
    // Compares the start with the end of the four seconds, which must therefore not be a whole
    // number of turns.
    for (std::size_t i = 0; i < pumps.size(); ++i)
        EXPECT_GT(distance(pumps[i].pin(), pins[i]), 0.5f) << "the pin goes round with the crank";
}

}  // namespace
}  // namespace content::canyon
