// Every language on the real screens: no text is missing, and none shrinks far to fit its place.
#include <algorithm>

#include "driver/routes.h"
#include "engine/scene/world.h"
#include "engine/ui/text/text_layout.h"
#include "engine/ui/widgets/canvas.h"
#include "game/core/state/config.h"
#include "game/interface/localisation/localised_widgets.h"
#include "game/interface/localisation/zq_localization.h"
#include "game/interface/texts/write.h"
#include "game/menus/dialogs/loading_mission_gui.h"
#include "tests/journeys/journey.h"

namespace game {
namespace {

// A text styled at size 40 may shrink to 30 to fit, but no further.
constexpr float smallestShare = 0.75f;

// Climbs to the nearest canvas, whose area starts at the origin, then applies each panel's layout
// on the way back down. An object without a panel passes its parent's area on unchanged. The
// parent is dereferenced unchecked, so the object must lie below a canvas.
Rect areaOf(const Object& object) {
    if (const Ref<Canvas> canvas = object.get<Canvas>())
        return {0, 0, canvas->size().x, canvas->size().y};
    const Rect parent = areaOf(*object.parent());
    const Ref<Panel> panel = object.get<Panel>();
    return panel ? panel->layout.within(parent) : parent;
}

void expectRoom(const TextWidget& widget, const std::string& text) {
    const float size = bestFitSize(text, widget.style, areaOf(widget.object()).size(), 1);
    EXPECT_GE(size / widget.style.size, smallestShare) << text;
}

// Also on the pages that are hidden.
void expectRoomOnEveryCanvas() {
    for (const Ref<Canvas>& canvas : world().findAll<Canvas>()) {
        for (const Ref<TextWidget>& widget : canvas->object().findAllBelow<TextWidget>()) {
            // A labelled widget's text is looked up by its key rather than read from the widget,
            // so the check does not depend on the label having filled it in yet.
            const auto label = widget->object().get<setLanguageString>();
            expectRoom(*widget, label ? localised(label->LocalizationName) : widget->text);
        }
    }
}

class Speaking : public Journey, public testing::WithParamInterface<const char*> {
protected:
    // The small fixed screen makes the fit comparable between languages.
    Speaking()
        : Journey({.device = {.screenWidth = 800, .screenHeight = 480, .language = GetParam()}}) {}
};

TEST_P(Speaking, TheMenuAndTheGarageHaveRoomForTheirTexts) {
    driver.run(0.5);
    expectRoomOnEveryCanvas();
    driver.click("onClickGarage");
    // The check is repeated after each click, so the texts that change with the helicopter on show
    // are measured too.
    for (int helicopter = 0; helicopter < 12; ++helicopter) {
        tools::clickWhenShown(driver, "NextCar");
        driver.run(1);
        expectRoomOnEveryCanvas();
    }
}

TEST_P(Speaking, TheFlightHasRoomForItsLessonsDialogsAndBriefings) {
    tools::enterMap(driver);
    // The lessons are measured against the widget that would show them, without being flown
    // through one by one.
    const TextWidget& instruction = *findOn<Write>("Main Camera")->InstructionText;
    for (const auto& lesson :
         *ZQLocalization::Instance->ArrayStrings["level_help_message_tutorial"].items)
        expectRoom(instruction, lesson);

    driver.press(Button::back);
    driver.run(0.5);
    for (const OneMission& mission : Config::AllMissions) {
        // Making each mission current and opening the box directly brings up every briefing
        // without having to reach its pad.
        Config::currentMISSION = &mission;
        findOn<LoadingMissionGui>("LoadingMissionBox")
            ->showLoadingMission(true, LoadingMissionGui::briefing);
        expectRoomOnEveryCanvas();
    }
}

// The language doubles as the test's name, so a failure says which one it concerns.
INSTANTIATE_TEST_SUITE_P(Languages, Speaking,
                         testing::Values("English", "French", "German", "Spanish", "Portuguese",
                                         "Russian", "Arabic"),
                         [](const auto& language) { return language.param; });

class SpeakingArabic : public Journey {
protected:
    SpeakingArabic() : Journey({.device = {.language = "Arabic"}}) {}
};

// Looks at single bytes. This works on UTF-8, because the bytes of an Arabic digit all lie outside
// the ASCII range and cannot be taken for '0' to '9'.
bool hasLatinDigit(std::string_view text) {
    return std::ranges::any_of(text, [](char letter) { return letter >= '0' && letter <= '9'; });
}

// The gauges' readouts among them, which are drawn afresh in every frame.
TEST_F(SpeakingArabic, EveryFigureInFlightHasArabicDigits) {
    tools::enterMap(driver);
    driver.run(1);
    for (const std::string& text : driver.texts()) EXPECT_FALSE(hasLatinDigit(text)) << text;
}

TEST_F(SpeakingArabic, AnInstructionIsTypedFromTheRightAndItsLettersStayInPlace) {
    tools::enterMap(driver);
    const TextWidget& widget = *findOn<Write>("Main Camera")->InstructionText;
    const Rect area = areaOf(widget.object());
    // The layout is taken to run from left to right, so in Arabic the letter read first is its
    // last entry.
    const auto firstLetter = [&] { return layOutText(widget.text, widget.style, area).back(); };

    ASSERT_TRUE(driver.runUntil([&] { return !widget.text.empty(); }, 3));
    const PlacedCharacter alone = firstLetter();
    driver.run(1);
    // The first letter must start within one font size of the right edge: with the edge at 500 and
    // a size of 30, beyond 470.
    EXPECT_GT(alone.pen.x, area.farCorner().x - widget.style.size);
    // After another second of typing the same letter must stand at the same x; text that was
    // centred or aligned left would push it along as it grew.
    EXPECT_EQ(firstLetter().character, alone.character);
    EXPECT_NEAR(firstLetter().pen.x, alone.pen.x, 0.01);
}

}  // namespace
}  // namespace game
