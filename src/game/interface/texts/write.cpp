/*
 * Holds what the flight's texts say and which of them are up; onDraw reads this state and does the
 * painting. The setters for the corner texts also clear a layout flag, so that new text is
 * measured before it is drawn. Each frame runs the intro down, takes the bearing from the player
 * to the target, which turns the arrow and feeds the wrong-way warning, and types the instruction.
 * Pausing only hides the instruction panel, so clearPause can bring it back.
 */
#include "game/interface/texts/write.h"

#include "engine/audio/sound_source.h"
#include "engine/scene/clock.h"
#include "engine/ui/text/utf8.h"
#include "engine/ui/widgets/displays.h"
#include "game/core/state/phase.h"
#include "game/interface/interface_scale.h"
#include "game/interface/localisation/zq_localization.h"

namespace game {
namespace {

constexpr float arrowSide = 54;
constexpr float secondsPerLetter = 0.06f;
constexpr float endlessLife = 99999;

constexpr float wrongWayAngle = 90;
constexpr float wrongWayPatience = 2;
constexpr float wrongWayForgiveness = 1.5f;

}  // namespace

void Write::onCreate() {
    RadarTexture = Picture::load("img/a1n2");
    radarRectTopLeft = {0, across(2), across(arrowSide), across(arrowSide)};
    radarCenter = radarRectTopLeft.size() / 2.0f;
    radarFrom = findObject("Player");
    InstructionEnd();
}

void Write::ecrireTopLeft(std::string msg, int color, bool radar) {
    // The type is read once, here, so the mission must be current before its objective is written.
    radarAlert = currentMissionType() == Config::typeRace;
    hasRadar = radar;
    if (const Ref<Object> beacon = findObject("Beacon")) radarTarget = beacon;
    msgTopLeft = std::move(msg);
    if (color == inWhite) colorTopLeft = colors::white;
    if (color == inRed) colorTopLeft = colorRouge;
    if (color == inGreen) colorTopLeft = colorVert;
    labelTopLeft = true;
    initLabelTopLeft = false;
}

void Write::ecrireMission(std::string msg, int color) {
    InstructionEnd();
    colorMission = color == inWhite ? colors::white : colorRouge;
    labelMission = true;
    initLabelMission = false;
    msgMission = hasFailedExplication ? msg + "\n" + failedExplication : std::move(msg);
}

void Write::ecrireLimit(bool write, std::string msg) {
    msgLimit = std::move(msg);
    labelLimit = write;
}

void Write::ecrireIntro(std::string msg, float time) {
    deltaIntro = time;
    labelIntro = true;
    initLabelIntro = false;
    msgIntro = std::move(msg);
}

void Write::ecrirePause() {
    isPause = true;
    initPause = false;
    if (InstructionCanvas) InstructionCanvas->setActive(false);
}

void Write::clearPause() {
    isPause = initLabelMission = initLabelTopLeft = false;
    if (InstructionCanvas) InstructionCanvas->setActive(hasInstructionText());
}

void Write::Clear() {
    deltaIntro = 0;
    labelTopLeft = labelIntro = labelMission = radarAlert = isFin = false;
    ecrireLimit(false, "");
    InstructionEnd();
}

void Write::InstructionMsg(std::string msg, float time, float delay) {
    msgInstruction = std::move(msg);
    countLettreInstruction = 0;
    countTimeInstruction = countDelayInstruction = 0;
    delayInstruction = delay;
    // 99999 seconds is nearly 28 hours, so typeInstruction needs no special case for an endless
    // instruction.
    countTotalInstruction = time == untilEnded ? endlessLife : time;
    isInstruction = true;
    if (InstructionText) InstructionText->text.clear();
    if (InstructionCanvas) InstructionCanvas->setActive(true);
}

void Write::InstructionBegin() {
    // A raised flag with an empty text makes hasInstructionText false, so nothing is typed, yet
    // onDraw still leaves out the objective and the score panel.
    isInstruction = true;
    msgInstruction.clear();
}

void Write::InstructionEnd() {
    isInstruction = false;
    if (InstructionCanvas) InstructionCanvas->setActive(false);
    if (audioTypeWriter) audioTypeWriter->stop();
}

void Write::onFrame() {
    deltaIntro = std::max(deltaIntro - frameTime(), 0.0f);
    if (hasRadar && radarTarget) {
        myParam2Point.calculParam(radarFrom->position(), radarTarget->position(),
                                  radarFrom->heading());
        if (radarAlert && isInGame()) watchWrongWay();
    }
    if (hasInstructionText()) typeInstruction();
}

// Time spent more than 90 off course adds up, and the warning starts above 2 seconds. Time spent
// below 90 takes 1.5 times its length away: 1 second wrong and half a second right leave 0.25.
// Once the warning is up the sum stops growing, so about 1.3 seconds on course clear it, however
// long the error lasted.
void Write::watchWrongWay() {
    const float offCourse = std::abs(myParam2Point.angleXZ);
    if (offCourse > wrongWayAngle && !activeAlert) {
        beginCountAlert += frameTime();
        activeAlert = beginCountAlert > wrongWayPatience;
    } else if (offCourse < wrongWayAngle && beginCountAlert > 0) {
        beginCountAlert -= wrongWayForgiveness * frameTime();
        if (beginCountAlert <= 0) activeAlert = false;
    }
    ecrireLimit(activeAlert, "!! " + localised("wrong_way") + " !!");
}

void Write::typeInstruction() {
    // The life includes the delay: with a time of 5 and a delay of 2, about 3 seconds remain for
    // typing and reading, or some 50 letters.
    if (countDelayInstruction < countTotalInstruction) {
        countDelayInstruction += frameTime();
        if (countDelayInstruction < delayInstruction) return;
        if (countDelayInstruction >= countTotalInstruction) return InstructionEnd();
    }
    // Equality counts because the text is shown before the counter rises: five characters need the
    // passes 0 to 5, and at 6 only the sound is left to stop.
    if (countLettreInstruction <= static_cast<int>(characterCount(msgInstruction))) {
        typeLetter();
    } else if (audioTypeWriter && audioTypeWriter->isPlaying()) {
        audioTypeWriter->stop();
    }
}

void Write::typeLetter() {
    countTimeInstruction += frameTime();
    if (InstructionText) {
        InstructionText->text = firstCharacters(msgInstruction, countLettreInstruction);
    }
    if (countTimeInstruction <= secondsPerLetter) return;
    // The remainder is kept, so uneven frames don't slow the typing. With frames of 0.05 the
    // second reaches 0.10, types a letter and leaves 0.04. A frame types one letter at most.
    countTimeInstruction -= secondsPerLetter;
    ++countLettreInstruction;
    if (audioTypeWriter && !audioTypeWriter->isPlaying()) audioTypeWriter->play();
}

}  // namespace game
