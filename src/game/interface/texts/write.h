// The texts over the flight, on "Main Camera": the objective with its bearing arrow and the score
// panel at the top right, the warning line, the pause title, the result, and the instruction panel
// whose text is typed out. Texts arrive localised. Rectangles are pixels from the top left.
#pragma once

#include "engine/scene/object.h"
#include "engine/ui/picture.h"
#include "game/core/utilities/param2_point.h"

namespace engine {
class SoundSource;
class TextWidget;
}  // namespace engine

namespace game {

class Write : public Component {
public:
    // The colours of ecrireTopLeft and ecrireMission.
    static constexpr int inWhite = 0;
    static constexpr int inRed = 1;
    static constexpr int inGreen = 2;
    static constexpr Color colorRouge{0.88f, 0, 0, 1};
    static constexpr Color colorVert{0, 0.88f, 0, 1};

    // The time of an instruction that stays until it is ended.
    static constexpr float untilEnded = 0;

    // The objective. With `radar`, an arrow points at "Beacon" if there is one, or else at the
    // target it had.
    void ecrireTopLeft(std::string msg, int color, bool radar);
    void changeBeacon(Ref<Object> t) { radarTarget = t; }

    // The result, with the failure's explanation if there is one.
    void ecrireMission(std::string msg, int color);
    void ecrireLimit(bool write, std::string msg);
    void ecrireIntro(std::string msg, float time);
    // The title has the top of the screen to itself: an instruction is hidden until clearPause.
    void ecrirePause();
    void clearPause();
    // The distance panel shows only the final figure.
    void changeTextFin() { isFin = true; }
    // Leaves the arrow's target, the failure's explanation and the pause title.
    void Clear();

    // Typing starts after `delay` seconds, and the panel closes `time` seconds after this call.
    void InstructionMsg(std::string msg, float time, float delay);
    // Hides the objective and the score panel without showing the panel.
    void InstructionBegin();
    void InstructionEnd();

    void onCreate() override;
    void onFrame() override;
    void onDraw(Painter& painter) override;

    // ---- Set with the scene

    Ref<Object> InstructionCanvas;
    Ref<TextWidget> InstructionText;
    Ref<SoundSource> audioTypeWriter;

    // ---- Shared with the missions

    std::string msgLimit;
    bool labelLimit = false;
    bool hasFailedExplication = false;
    std::string failedExplication;
    Ref<Object> radarTarget;
    bool isInstruction = false;
    Rect labelRectLeft;  // the score panel's last line

    // ---- What is shown

    std::string msgTopLeft, msgIntro, msgMission, msgInstruction;
    Color colorTopLeft, colorMission;
    bool labelTopLeft = false, labelIntro = false, labelMission = false;
    bool isPause = false;
    bool isFin = false;
    bool hasRadar = false;

private:
    // A text in the top right corner. It is measured again when `laidOut` has been cleared.
    struct CornerText {
        std::string_view text;
        float size;
        Color color;
        Rect& area;
        bool& laidOut;
    };

    bool hasInstructionText() const { return isInstruction && !msgInstruction.empty(); }
    void watchWrongWay();
    void typeInstruction();
    void typeLetter();

    static void drawInCorner(Painter& painter, const CornerText& corner);
    void drawWarning(Painter& painter) const;
    void drawObjective(Painter& painter);
    void drawScorePanel(Painter& painter);

    float deltaIntro = 0;
    bool initLabelTopLeft = false, initLabelIntro = false, initLabelMission = false;
    bool initPause = false;
    Rect labelRectTopLeft, labelRectIntro, labelRectMission, labelRectPause;

    Picture RadarTexture;
    Rect radarRectTopLeft;
    Vec2 radarCenter{0};
    Ref<Object> radarFrom;
    Param2Point myParam2Point;

    bool radarAlert = false;
    bool activeAlert = false;
    float beginCountAlert = 0;

    int countLettreInstruction = 0;
    float countTimeInstruction = 0;   // toward the next letter
    float countDelayInstruction = 0;  // since the call
    float countTotalInstruction = 0;  // the panel's life
    float delayInstruction = 0;
};

}  // namespace game
