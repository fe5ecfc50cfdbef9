/*
 * Runs the radar demo, which drops a plain ball and a tracked ball about once a second around its
 * own position. The fixture supplies both templates, and their set-up functions record each ball
 * as it is made; the tests then check timing, landing places and marker shapes on those records.
 */
#include <set>

#include "game/interface/radar/random_ball_script.h"
#include "game/interface/radar/tracked_object.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

class RadarDemo : public EngineTest {
protected:
    RadarDemo() {
        auto& demo = createObject("Demo", {home}).add<RandomBallScript>();
        demo.BallDot = {"BallDot", [this](Object& ball) { dots.emplace_back(ball); }};
        // The set-up adds the TrackedObject itself, so its BlipType can be read later from the
        // recorded reference.
        demo.BallRandom = {
            "BallRandom", [this](Object& ball) { marked.emplace_back(ball.add<TrackedObject>()); }};
    }

    // Where a ball may land: a whole number of metres from -30 to 29 across, 1 up and 1 behind.
    void expectNearHome(const Object& ball) const {
        const Vec3 offset = ball.position() - home;
        EXPECT_EQ(offset.x, std::round(offset.x));
        EXPECT_THAT(offset.x, testing::AllOf(testing::Ge(-30), testing::Le(29)));
        EXPECT_EQ(Vec2(offset.y, offset.z), Vec2(1, -1));
    }

    const Vec3 home{100, 20, 50};
    std::vector<Ref<Object>> dots;
    std::vector<Ref<TrackedObject>> marked;
};

TEST_F(RadarDemo, DropsAPairEachSecondWithEveryShapeButTheCross) {
    // Nothing may fall before the first second is up; five more frames carry the time past it.
    run(0.95f);
    EXPECT_THAT(dots, testing::IsEmpty());
    runFrames(5);
    EXPECT_EQ(dots.size(), 1);
    EXPECT_EQ(marked.size(), 1);

    run(60);
    // Slightly fewer than one pair a second is accepted, since waits that end on whole frames can
    // add up.
    EXPECT_GE(dots.size(), 58);
    EXPECT_EQ(dots.size(), marked.size());
    std::set<float> across;
    std::set<BlipTypes> shapes;
    for (const Ref<Object>& dot : dots) expectNearHome(*dot);
    for (const Ref<TrackedObject>& ball : marked) {
        expectNearHome(ball->object());
        across.insert(ball->object().position().x);
        shapes.insert(ball->BlipType);
    }
    // Sixty places are possible across, so more than twenty different ones show that the balls are
    // really scattered.
    EXPECT_GT(across.size(), 20);
    // A set is sorted and free of repeats, so the shapes are listed in the order of the
    // enumeration, and any further shape would fail.
    EXPECT_THAT(shapes, testing::ElementsAre(BlipTypes::Dot, BlipTypes::Diamond, BlipTypes::Square,
                                             BlipTypes::Triangle));
}

}  // namespace
}  // namespace game
