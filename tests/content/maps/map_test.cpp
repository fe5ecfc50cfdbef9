// What must hold for every map.
#include "content/maps/canyon/canyon.h"
#include "content/maps/coast/coast.h"
#include "content/scenes/bonus_stars.h"
#include "game/core/state/config.h"
#include "tests/content/maps/map_scene.h"
#include "tests/support/drawing_test.h"

namespace content {
namespace {

using MapSource = const Map& (*)();
// The parameters are functions, not maps, so a map is asked for only when a test or its name needs
// it.
const auto allMaps = testing::Values<MapSource>(coast::map, canyon::map);

std::string nameOf(const testing::TestParamInfo<MapSource>& info) {
    // GoogleTest wants names that are unique and free of punctuation, so no two maps may share a
    // number.
    return "Map" + std::to_string(info.param().number);
}

class EveryMap : public EngineTest, public testing::WithParamInterface<MapSource> {
protected:
    // The member map is declared below but is initialised before this body runs, so it can be used
    // here.
    EveryMap() { loadAlone(map, app); }

    const Map& map = GetParam()();
};

TEST_P(EveryMap, PadsStartAndHangarAreLevelAndClear) {
    for (const PadSite& pad : map.pads) {
        EXPECT_TRUE(isLevelAndOpen(pad.place, PadSite::clearRadius - 2, app))
            << "pad " << pad.mission;
        // The roads must keep farther off than the ground that is tested for being level, which
        // ends 2 m inside clearRadius.
        EXPECT_GT(distance(map.roads.nearest(pad.place.spot()).spot(), pad.place.spot()),
                  PadSite::clearRadius)
            << "pad " << pad.mission;
    }
    EXPECT_TRUE(isLevelAndOpen(map.start, 25, app));
    EXPECT_TRUE(isLevelAndOpen(map.hangarSpot, 16, app));
}

TEST_P(EveryMap, LanesLieOnSomethingToDriveOnAtGentleGrades) {
    for (const Road& road : map.roads.roads()) {
        for (const float side : {-1, 1}) {
            const Path lane = beside(road.centre, side * road.laneOffset());
            for (std::size_t i = 1; i < lane.size(); ++i) {
                const Vec3 from = lane[i - 1], to = lane[i];
                SCOPED_TRACE(fmt::format("at {:.0f}, {:.0f}", to.x, to.z));
                // Rise over horizontal distance: 1.2 m in 10 m is the steepest allowed, uphill or
                // down.
                ASSERT_LE(std::abs(to.y - from.y) / length(flat(to - from)), 0.12f);
                // Starts only 4 m up, so that whatever crosses higher above the lane is not taken
                // for its surface.
                const auto below =
                    physics().cast({.from = to + worldUp * 4.0f, .layers = solidOrWet});
                ASSERT_EQ(below->collider->layer(), layers::ground);
                ASSERT_NEAR(below->point.y, to.y, 0.15f);
                // A ball of 2 m radius at 2.5 m sweeps from 0.5 to 4.5 m above the lane. It clears
                // the road itself but meets whatever a tall vehicle would.
                ASSERT_TRUE(isOpenBetween(from + worldUp * 2.5f, to + worldUp * 2.5f, 2));
            }
        }
    }
}

TEST_P(EveryMap, BonusStarsHangInOpenAirWithinBounds) {
    EXPECT_EQ(map.bonusStars.size(), 10u);
    for (const auto& [id, position] : map.bonusStars) {
        EXPECT_LT(std::max(std::abs(position.x), std::abs(position.z)), 1250) << "star " << id;
        // Sweeps a 5 m ball from 30 m out to the star. One open approach of the four is enough, so
        // a star may hang close beside a wall.
        const auto isOpenFrom = [&](float heading) {
            return isOpenBetween(position + directionOfHeading(heading) * 30.0f, position, 5);
        };
        EXPECT_TRUE(std::ranges::any_of(std::array{0.f, 90.f, 180.f, 270.f}, isOpenFrom))
            << "star " << id;
        EXPECT_GT(position.y, map.groundHeight(onMap(position)) + 5) << "star " << id;
    }
}

// Seen from behind, a star looks no nearer at 20 m than at 5: its line's foot shows where it is.
TEST_P(EveryMap, BonusStarsHangALineDownToWhatLiesBelowThem) {
    addBonusStars(map);
    app.runFrame(0.02);
    const std::vector<Object*>& stars = findObject("MainStars")->children();
    EXPECT_EQ(stars.size(), 10u);
    for (const Object* star : stars) {
        SCOPED_TRACE(fmt::format("star at {:.0f}, {:.0f}", star->position().x, star->position().z));
        const Ref<Object> line = star->findChild("Plumb");
        ASSERT_TRUE(line);
        ASSERT_TRUE(line->isActiveInScene());
        EXPECT_NEAR(distance(line->position(), star->position()), 0, 0.01f);
        const std::optional<Hit> below =
            physics().cast({.from = star->position(), .layers = solidOrWet});
        ASSERT_TRUE(below);
        // The line starts at the star and its length is its vertical scale, so it must be longer
        // than the drop for its foot to reach the surface.
        EXPECT_LT(star->position().y - below->point.y, line->localScale().y);
    }
}

INSTANTIATE_TEST_SUITE_P(Maps, EveryMap, allMaps, nameOf);

class EveryView : public DrawingTest, public testing::WithParamInterface<MapSource> {};

std::vector<Vec3> viewpointsOver(const Map& map) {
    std::vector<Vec3> points;
    // Takes every other pad and alternates the height: pads 0 and 4 are seen from 120 m up, pads 2
    // and 6 from 25 m.
    for (std::size_t pad = 0; pad < map.pads.size(); pad += 2)
        points.push_back(map.pads[pad].place.above(pad % 4 ? 25 : 120));
    for (const BonusStarSite& star : map.bonusStars) points.push_back(star.position);
    return points;
}

// The rest of each budget is for the helicopter, the pads, the traffic and the interface.
TEST_P(EveryView, LeavesRoomInTheBudgets) {
    struct Budget {
        int quality, triangles, draws;
    };
    constexpr Budget budgets[] = {{-1, 35'000, 100}, {0, 70'000, 150}, {1, 110'000, 200}};
    const Map& map = GetParam()();
    for (const Budget& budget : budgets) {
        // Set before the load, so that the map is built at this quality. Each load makes a new
        // camera, which is why the eye is looked up again every time round.
        Config::Quality = budget.quality;
        loadAlone(map, app);
        Object& eye = *findObject("Main Camera");
        for (const Vec3 viewpoint : viewpointsOver(map)) {
            SCOPED_TRACE(testing::PrintToString(viewpoint));
            eye.setPosition(viewpoint);
            eye.lookAt(map.start.ahead(100));
            runFrames(1);
            app.draw();
            // The map alone may use what is left after 12,000 triangles and 50 draws are set
            // aside: at quality -1 that is 23,000 triangles and 50 draws.
            EXPECT_LE(graphics().counts().triangles, budget.triangles - 12'000);
            EXPECT_LE(graphics().counts().drawCalls, budget.draws - 50);
        }
    }
}

// The start's pad is paint in layers: a disc, then its rings and letter, which keep their order
// wherever the parts of the roads' mesh divide them.
TEST_P(EveryView, TheStartPadsYellowRingShowsAllRound) {
    constexpr float ringRadii[] = {7.45f, 7.6f, 7.75f, 7.9f};  // across its width
    const Map& map = GetParam()();
    loadAlone(map, app);
    Object& eye = *findObject("Main Camera");
    // The camera stands 1 m off the pad's centre, so that it does not look exactly straight down.
    eye.setPosition(map.start.shifted({0, 18, 1}));
    eye.lookAt(map.start);
    runFrames(1);
    const Image picture = shoot();
    for (const float radius : ringRadii) {
        // One sample a degree at four radii makes 1,440 points, so even a short break in the ring
        // is found.
        for (float heading = 0; heading < 360; ++heading) {
            const Vec3 onRing = map.start.position + directionOfHeading(heading) * radius;
            const Color seen = colorAt(picture, *eye.get<Camera>(), onRing);
            // Yellow has red and green both well above blue. White fails, since its three are
            // equal, and so does a dark surface.
            EXPECT_GT(std::min(seen.r, seen.g), seen.b + 0.3f) << heading << " degrees";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Maps, EveryView, allMaps, nameOf);

}  // namespace
}  // namespace content
