// The win screen, on "WinBox". It opens a second after the win, stores the rating if it is the best
// so far, and spins the stars in.
#pragma once

#include "engine/scene/object.h"
#include "game/menus/dialogs/rating_display.h"

namespace engine {
class SoundSource;
}

namespace game {

class Write;

class WinGui : public Component, public RatingDisplay {
public:
    Ref<SoundSource> audioWin, audioStar;
    Ref<TextWidget> myScore;
    Ref<Object> XPZi6;

    void onCreate() override;
    void onFrame() override;

    void showWin(bool yes);
    bool isOpen() const { return open_; }

private:
    void ShowWinDialog();
    void ShowStars();
    void poseStars(float size, float turn) const;

    Ref<Write> myWrite;
    int StepDraw = 0;     // 1 while the stars spin in
    float scaleStar = 0;  // how long they have done so, and how large they are
    bool open_ = false;
};

}  // namespace game
