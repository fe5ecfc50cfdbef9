/*
 * Reports keys, fingers and clicks to an Input, begins frames of 1/60 s and checks what can then
 * be read back. The frames are begun through the free function input() and not on the local
 * object, so a test has to construct its Input before it calls runFrames. What is reported shows
 * once a later frame has begun, which is why reports, frames and checks take turns.
 */
#include "engine/input/input.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using Kind = PointerEvent::Kind;
using Phase = Touch::Phase;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

void runFrames(int count = 1) {
    while (count-- > 0) input().beginFrame(1.0f / 60);
}

TEST(Input, AKeyAxisRampsReversesFromTheMiddleAndReturnsToExactlyZero) {
    Input input;
    input.reportKey(Axis::vertical, KeyAxis::End::positive, true);
    // Ten frames give 0.5, so a held key moves its axis by 0.05 a frame.
    runFrames(10);
    EXPECT_NEAR(input.axis(Axis::vertical), 0.5f, 1e-4f);
    EXPECT_EQ(input.axis(Axis::vertical2), 0);
    runFrames(30);
    EXPECT_EQ(input.axis(Axis::vertical), 1);

    input.reportKey(Axis::vertical, KeyAxis::End::positive, false);
    input.reportKey(Axis::vertical, KeyAxis::End::negative, true);
    // A reversal starts again from 0: seven frames of 0.05 give -0.35, where a steady ramp down
    // from 1 would still be at 0.65.
    runFrames(7);
    EXPECT_NEAR(input.axis(Axis::vertical), -0.35f, 1e-4f);

    input.reportKey(Axis::vertical, KeyAxis::End::negative, false);
    // Seven frames take -0.35 back to 0, and the eighth must not carry it on to 0.05.
    runFrames(8);
    EXPECT_EQ(input.axis(Axis::vertical), 0);
}

TEST(Input, APressLastsOneFrameAndAHeldAxisHasNoRamp) {
    Input input;
    input.reportPress(Button::brake);
    input.holdAxis(Axis::horizontal, -0.7f);
    EXPECT_FALSE(input.pressed(Button::brake));
    runFrames();
    EXPECT_TRUE(input.pressed(Button::brake));
    EXPECT_FALSE(input.pressed(Button::back));
    EXPECT_EQ(input.axis(Axis::horizontal), -0.7f);
    runFrames();
    EXPECT_FALSE(input.pressed(Button::brake));
    EXPECT_EQ(input.axis(Axis::horizontal), -0.7f);
}

TEST(Input, FingersAreReportedEveryFrameAndTheFirstIsThePointer) {
    Input input(/*touchScreen=*/true);
    input.report({Kind::down, {1, 1}, 7});
    // The ids fall, so a list sorted by id would fail: the order of arrival counts.
    input.report({Kind::down, {5, 5}, 3});
    runFrames();
    EXPECT_THAT(input.touches(), ElementsAre(FieldsAre(7, Vec2(1, 1), Phase::began),
                                             FieldsAre(3, Vec2(5, 5), Phase::began)));

    input.report({Kind::move, {6, 6}, 3});
    runFrames();
    EXPECT_THAT(input.touches(), ElementsAre(FieldsAre(7, Vec2(1, 1), Phase::still),
                                             FieldsAre(3, Vec2(6, 6), Phase::moved)));
    EXPECT_EQ(input.pointer().position, Vec2(1, 1));

    input.report({Kind::up, {6, 6}, 3});
    runFrames();
    EXPECT_EQ(input.touches().back().phase, Phase::ended);
    EXPECT_TRUE(input.pointer().held);
    runFrames();
    EXPECT_EQ(input.touches().size(), 1u);
}

TEST(Input, ClicksQuickerThanAFrameAreSpreadOverFramesAndMakeNoTouches) {
    Input input;
    for (const float x : {10.0f, 20.0f}) {
        input.report({Kind::down, {x, 0}});
        input.report({Kind::up, {x + 1, 0}});
    }
    // A frame takes in one change of the button, so the four waiting reports fill four frames.
    for (const float x : {10.0f, 20.0f}) {
        runFrames();
        // A press brings no movement, though the second one jumps from 11 to 20.
        EXPECT_THAT(input.pointer(), FieldsAre(Vec2(x, 0), Vec2(0), true, true, false));
        EXPECT_THAT(input.touches(), IsEmpty());
        runFrames();
        EXPECT_THAT(input.pointer(), FieldsAre(Vec2(x + 1, 0), Vec2(1, 0), false, false, true));
    }
    input.report({Kind::move, {30, 0}});
    runFrames();
    EXPECT_THAT(input.pointer(), FieldsAre(Vec2(30, 0), Vec2(9, 0), false, false, false));
}

TEST(Input, LosingFocusLetsGoOfKeysAndCancelsFingers) {
    Input input(/*touchScreen=*/true);
    input.reportKey(Axis::vertical2, KeyAxis::End::positive, true);
    input.report({Kind::down, {1, 1}});
    runFrames(30);
    input.releaseAll();
    // One frame must do: a key let go in the usual way would still leave 0.95.
    runFrames();
    EXPECT_EQ(input.axis(Axis::vertical2), 0);
    EXPECT_THAT(input.touches(), ElementsAre(FieldsAre(0, Vec2(1, 1), Phase::cancelled)));
    EXPECT_FALSE(input.pointer().held);
}

}  // namespace
}  // namespace engine
