/*
 * Walks through the Lesson values one by one: onFrame adds up the time in count0, and runLesson
 * chooses the text, pad and hand for the current Step. The steps that only show a text end when
 * their time is up, while those that teach a control also look at whether it was used. Both move
 * on through nextLesson, which clears the state kept for one lesson. The last step gives the pads
 * back and moves a player who has passed no ring to ForceHeliPos.
 */
#include "game/core/course/tutorial.h"

#include <utility>

#include "engine/input/input.h"
#include "engine/scene/clock.h"
#include "engine/storage/preferences.h"
#include "engine/ui/widgets/screen_picture.h"
#include "game/core/course/check_main.h"
#include "game/core/flow/shared_sounds.h"
#include "game/core/state/phase.h"
#include "game/helicopter/camera/camera_move.h"
#include "game/helicopter/flight/helicopter_controller.h"
#include "game/interface/localisation/zq_localization.h"
#include "game/interface/manage_gui.h"
#include "game/interface/texts/write.h"

namespace game {
namespace {

// In seconds.
constexpr float silentOpening = 1;
constexpr float readingTime = 8;
constexpr float lessonDelay = 0.3f;
constexpr float praiseDelay = 0.15f;

// Width over height: a hand 100 high is 72 wide.
constexpr float handAspect = 0.72f;
constexpr float handRadiansPerSecond = 1.2f;

bool isPushed(float force) {
    return !nearlyEqual(force, 0);
}

}  // namespace

void Tutorial::beforeFirstFrame() {
    // The lessons point at both side pads, and in tilt mode the mission manager hides the right
    // one.
    Config::PadMode = padModeSticks;
    Config::missionTutorial = false;
    preferences().setInteger("tutorial", 0);
    preferences().save();

    int item = 0;
    // The order must match the items of the string table, from 0 for msg1 to 8 for msgOK. As msg22
    // is item 2, msg3 to msg7 have their own numbers.
    for (std::string* text : {&msg1, &msg2, &msg22, &msg3, &msg4, &msg5, &msg6, &msg7, &msgOK}) {
        *text = localised("level_help_message_tutorial", item++);
    }
    partners_ = MissionPartners::find();
    myCheck = object().get<CheckMain>();
    guiLeftPad = partners_.myGui->guiLeftPad;
    guiRightPad = partners_.myGui->guiRightPad;
    guiCenterPad = partners_.myGui->guiCenterPad;
    handH = partners_.myGui->size_OneBTX;
    handW = handAspect * handH;

    ResetVariable();
    showPads(false);
    partners_.myWrite->InstructionBegin();
}

// The lessons rest behind the pause, win and loss panels, whose clicks are not meant for them, and
// the hand, drawn over all panels, would point at their buttons.
void Tutorial::onFrame() {
    if (!isActive || !isPlaying()) return guiHand->object().setActive(false);
    // A press skips the two opening texts only. From looking on, a press may be the very use of a
    // control that the lesson waits for.
    if (Step <= overview && input().pointer().pressed) nextLesson();
    count0 += frameTime();
    runLesson();
    // Tested in the same frame as the change of step, because runLesson's default branch would
    // take over for one more praise.
    if (Step == over) EndTutorial();
}

void Tutorial::runLesson() {
    HelicopterController& helicopter = *partners_.myHeli;
    switch (Step) {
        case welcome:
            if (count0 > silentOpening) tell(msg1, lessonDelay, readingTime);
            return;
        case overview:
            return tell(msg2, lessonDelay, readingTime);
        case looking:
            return teach(msg22, *guiCenterPad, partners_.myCameraMove->rotateView != Vec3(0));
        case climbing:
            // The left pad serves strafing too, so that force is cancelled on each frame while
            // climbing is taught. The turning lesson does the same with the forward force of the
            // right pad.
            helicopter.SetForceStrafe(0);
            return teach(msg3, *guiLeftPad, isPushed(helicopter.forceAltitude));
        case strafing:
            return teach(msg4, *guiLeftPad, isPushed(helicopter.forceStrafe));
        case turning:
            helicopter.SetForceForward(0);
            return teach(msg5, *guiRightPad, isPushed(helicopter.forceRight));
        case flying:
            return teach(msg6, *guiRightPad, isPushed(helicopter.forceForward));
        case farewell:
            return tell(msg7, praiseDelay, WAITCONTROL);
        // The four Done steps share this praise. Flying has none and goes straight to the
        // farewell.
        default:
            return tell(msgOK, praiseDelay, WAITOK);
    }
}

void Tutorial::say(const std::string& text, float delay) {
    // The lesson runs on every frame, but its text is sent only on the first.
    if (std::exchange(once, false))
        partners_.myWrite->InstructionMsg(text, Write::untilEnded, delay);
}

void Tutorial::tell(const std::string& text, float delay, float seconds) {
    say(text, delay);
    if (count0 > seconds) nextLesson();
}

void Tutorial::teach(const std::string& text, ScreenPicture& pad, bool used) {
    // Must come before say, which clears once. The pad then stays shown through the later lessons.
    if (once) pad.object().setActive(true);
    guiHand->object().setActive(true);
    say(text, lessonDelay);
    const Vec2 hand = handPosition(pad);
    guiHand->pixelRect = {hand.x, hand.y, handW, handH};

    // The use is remembered, so a short touch counts even if the control is let go before the time
    // is up.
    checkControlOK = checkControlOK || used;
    // With WAITCONTROL at 6, a control used in the first 6 seconds ends the lesson just after
    // them, one first used at 9 seconds ends it at once, and one never used lets it end after 12.
    if (count0 <= (checkControlOK ? WAITCONTROL : 2 * WAITCONTROL)) return;
    nextLesson();
    playOwnSound(*this);
}

// Of the hand's lower left corner, so that its fingertip sweeps the pad.
Vec2 Tutorial::handPosition(const ScreenPicture& pad) const {
    const Rect& area = pad.pixelRect;
    const Vec2 middle = area.centre();
    // The sine takes the hand half the pad's size to either side of the centre, and a full swing
    // lasts about 5.2 seconds. On a pad 200 wide that is 100 each way, or 50 in the looking
    // lesson, which halves it.
    const Vec2 sweep = area.size() * std::sin(count0 * handRadiansPerSecond) / 2.0f;
    if (Step == looking) return {middle.x + sweep.x / 2 - 0.7f * handW, area.y};
    if (Step == climbing || Step == flying)
        return {middle.x - handW / 2, middle.y + sweep.y - handH};
    return {middle.x + sweep.x - handH / 2, middle.y - handH};
}

void Tutorial::nextLesson() {
    ++Step;
    ResetVariable();
}

void Tutorial::ResetVariable() {
    count0 = 0;
    once = true;
    checkControlOK = false;
    guiHand->object().setActive(false);
}

void Tutorial::showPads(bool shown) const {
    for (const auto& pad : {guiLeftPad, guiRightPad, guiCenterPad}) pad->object().setActive(shown);
}

void Tutorial::EndTutorial() {
    partners_.myWrite->InstructionEnd();
    isActive = false;
    showPads(true);
    // One passed ring is enough to leave the player where they are.
    if (!myCheck->passFirstCheck) ForcePosition();
}

void Tutorial::ForcePosition() {
    partners_.myCameraMove->StopDecroche(true);
    partners_.player->place(ForceHeliPos->position(), ForceHeliPos->rotation());
    // The place is in the air, and one that never took off would drop from it.
    if (partners_.myHeli->IsOnGround) partners_.myHeli->StartAir();
}

}  // namespace game
