// The buttons of the two showrooms, each of which shows a car whose paint and tyres can be changed.
#pragma once

#include "engine/render/mesh_view.h"
#include "game/prelude.h"

namespace game {

// Each button loads a scene by its name, which replaces the showroom on display.
class BackToMenu : public Component {
public:
    // These must match the names of the scenes exactly, since they are looked up by text.
    static constexpr const char* standardScene = "Presentation - Standard";
    static constexpr const char* racerScene = "Presentation - Racer";

    void Back();
    void ToStandard();
    void ToRacer();
    void Main() {}
};

// Each button hands its own texture to paint() or fitTyres(). Nothing else is remembered, so the
// last press decides, and paint and tyres can be changed independently of each other.
class CarColorChange : public Component {
public:
    Ref<MeshView> Car;
    Ref<MeshView> TireFL, TireFR, TireRL, TireRR;

    // One for each colour button below; a new colour needs both a texture here and a button.
    SharedTexture StandardBlack, StandardBlue, StandardGray, StandardGreen, StandardLightBlue,
        StandardOrange, StandardPink, StandardPurple, StandardRed, StandardWhite, StandardYellow;
    SharedTexture TireSilver, TireBlack;

    void Black() { paint(StandardBlack); }
    void Blue() { paint(StandardBlue); }
    void Gray() { paint(StandardGray); }
    void Green() { paint(StandardGreen); }
    void LightBlue() { paint(StandardLightBlue); }
    void Orange() { paint(StandardOrange); }
    void Pink() { paint(StandardPink); }
    void Purple() { paint(StandardPurple); }
    void Red() { paint(StandardRed); }
    void White() { paint(StandardWhite); }
    void Yellow() { paint(StandardYellow); }

    void Tire_Silver() { fitTyres(TireSilver); }
    void Tire_Black() { fitTyres(TireBlack); }
    void Main() {}

private:
    // Both replace only the texture and leave the other settings of the material alone.
    void paint(const SharedTexture& texture);
    void fitTyres(const SharedTexture& texture);
};

}  // namespace game
