// The lessons that run beside the first ring course. After two texts, each of the five controls is
// shown with a moving hand until it has been tried, and a last text sends the player on the way.
#pragma once

#include "game/missions/framework/mission_partners.h"

namespace engine {
class ScreenPicture;
}

namespace game {

class CheckMain;

class Tutorial : public Component {
public:
    enum Lesson {
        welcome,
        overview,
        looking,
        lookingDone,
        climbing,
        climbingDone,
        strafing,
        strafingDone,
        turning,
        turningDone,
        flying,
        farewell,
        over,
    };

    Ref<ScreenPicture> guiHand;
    Ref<Object> ForceHeliPos;  // before the first ring, for a player who has strayed

    float WAITOK = 2;       // seconds of praise after a lesson
    float WAITCONTROL = 6;  // seconds that a lesson lasts at least, and half as many as at most

    bool isActive = true;
    int Step = welcome;

    void beforeFirstFrame() override;
    void onFrame() override;

    void EndTutorial();
    void ForcePosition();

private:
    void runLesson();
    void say(const std::string& text, float delay);
    void tell(const std::string& text, float delay, float seconds);
    void teach(const std::string& text, ScreenPicture& pad, bool used);
    Vec2 handPosition(const ScreenPicture& pad) const;
    void nextLesson();
    void ResetVariable();
    void showPads(bool shown) const;

    std::string msg1, msg2, msg22, msg3, msg4, msg5, msg6, msg7, msgOK;
    float count0 = 0;             // seconds in this lesson
    bool once = true;             // its text is still to be shown
    bool checkControlOK = false;  // its control has been used
    float handW = 0, handH = 0;

    MissionPartners partners_;
    Ref<ScreenPicture> guiLeftPad, guiRightPad, guiCenterPad;
    Ref<CheckMain> myCheck;
};

}  // namespace game
