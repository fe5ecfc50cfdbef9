/*
 * Checks the path of a text from a language's XML table to the screen: escapes are resolved, the
 * table is loaded, lookups answer for present and missing keys, Arabic is shaped, and widgets take
 * text and font. Tests register a table with addTable first and then call speak, which rebuilds
 * the world so that a new ZQLocalization loads it. Much of the checking is done on the log, since
 * bad or missing entries are reported there and do not stop the game.
 */
#include "engine/scene/resources.h"
#include "engine/ui/widgets/world_text.h"
#include "game/interface/localisation/localised_widgets.h"
#include "game/interface/localisation/unescape.h"
#include "game/interface/localisation/zq_localization.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::SizeIs;

class LocalisationTest : public EngineTest {
protected:
    static void addTable(const std::string& code, const std::string& elements) {
        // The code is the folder's suffix, not the language's name: Finnish reads the table under
        // "fl". The elements are captured by copy because the loader may run after this call has
        // returned.
        resources().add<std::string>("Localization/values-" + code + "/strings", [elements] {
            return std::make_shared<std::string>("<table>" + elements + "</table>");
        });
    }

    static ZQLocalization& speak(const std::string& language) {
        // The old world goes first, so that Instance refers to the new component. The language is
        // set inside the build, before the component starts loading.
        world().clear();
        world().build(
            [&] { createObject("Texts").add<ZQLocalization>().forceLanguage = language; });
        return *ZQLocalization::Instance;
    }
};

TEST(Unescape, ResolvesEscapesAndRefusesBadOnes) {
    EXPECT_EQ(unescape(R"(a\nb\'c\\ %26%26 \x41\u00e9\040\cI\é \uD83D\uDE81)"),
              "a\nb'c\\ && Aé \té 🚁");
    // Some of these are cut short, such as \x4 with one digit or a backslash at the very end;
    // others, such as \q and \8, name no escape.
    for (const auto bad : {R"(end\)", R"(\q)", R"(\_)", R"(\8)", R"(\x4)", R"(\u12)", R"(\c)"}) {
        EXPECT_THROW(unescape(bad), BadEscape) << bad;
    }
}

TEST_F(LocalisationTest, ALanguageGetsItsOwnTableOrElseTheDefault) {
    addTable("fl", R"(<string name="yes">Kyllä</string>)");
    EXPECT_EQ(speak("Finnish").GetTS("yes"), "Kyllä");
    EXPECT_EQ(localised("no"), "");
    // A key that the chosen table lacks gives an empty text and one logged error.
    EXPECT_THAT(log.take(Severity::error), ElementsAre(EndsWith("lacks the text no")));
    EXPECT_EQ(speak("Icelandic").GetTS("yes"), "Yes");
    EXPECT_EQ(speak("ChineseSimplified").ISOLanguage, "");
}

TEST_F(LocalisationTest, TextsKeepTheirBlanksAndBadOnesAreSkipped) {
    addTable("debug", R"(
        <group><string id="padded"> a <b>b</b>. </string></group>
        <string name="padded">again</string>
        <string name="bad">\q</string>
        <string-array name="list"><item> one\n </item><!-- note -->two<item/></string-array>)");
    const ZQLocalization& texts = speak("debug");

    // The first entry wins: the later "padded" is dropped with a warning, and so is the text whose
    // escape is bad. Inner tags vanish, but their words and the blanks around them stay.
    EXPECT_EQ(texts.TextStrings, (Texts{{"padded", " a b. "}}));
    EXPECT_THAT(log.take(Severity::warning), ElementsAre(EndsWith("- padded"), EndsWith("- bad")));
    // Blanks around a list item are trimmed before escapes are resolved, so the written \n
    // survives. Loose text between items counts as an item, a comment does not, and an empty
    // element keeps its place.
    EXPECT_THAT(*texts.ArrayStrings["list"].items, ElementsAre("one\n", "two", ""));
    EXPECT_EQ(texts.GetAS("list", 3), "?");
}

TEST_F(LocalisationTest, ARepeatedListEndsTheLoadingAndWhatIsMissingIsOnlyLogged) {
    addTable("debug", R"(<string-array name="a"><item>first</item></string-array>
        <string-array name="a"/><string-array name="b"><item>late</item></string-array>)");
    speak("debug");

    EXPECT_EQ(localised("a", 0), "first");
    // The second list "a" ends the loading, so "b" is never read. An index past the end or below
    // zero is answered like a missing list.
    EXPECT_EQ(localised("a", 1) + localised("a", -1) + localised("b", 0), "");
    EXPECT_EQ(localisedDigits("12"), "12");
    EXPECT_THAT(log.take(Severity::error), SizeIs(4));
}

TEST_F(LocalisationTest, ArabicIsShapedAndHasItsOwnDigits) {
    addTable("ar", R"(<string name="door">باب</string><string name="toastRate">باب</string>
        <string-array name="numbers"><item>0</item><item>1x</item><item>2</item></string-array>)");
    const ZQLocalization& texts = speak("Arabic");

    EXPECT_TRUE(ZQLocalization::replaceFonts);
    // The first letter takes its initial form and the alef its final one. Alef does not join to
    // what follows, so the last letter stands isolated. The same word under "toastRate" is left
    // unshaped.
    EXPECT_EQ(localised("door"), "\uFE91\uFE8E\uFE8F");
    EXPECT_EQ(localised("toastRate"), "باب");
    EXPECT_EQ(localisedDigits("12 / 10"), "١٢ / ١٠");
    // The number is put together digit by digit from the table's list, as the x of the odd item
    // "1x" shows, while localisedDigits above does not use that item.
    EXPECT_EQ(texts.LocalizedNumbers(12), "١x٢");
}

TEST_F(LocalisationTest, AWidgetTakesItsTextOrKeepsItsOwn) {
    speak("English");
    const auto labelWith = [this](const std::string& key) {
        Object& label = createObject("Label");
        const TextWidget& widget = label.add<TextWidget>({.text = "own"});
        label.add<setLanguageString>(key).forceUpper = true;
        // The text is read after a frame, which gives the component time to replace it. With an
        // unknown key the widget's text is not even put into capitals, although forceUpper is set.
        runFrames(1);
        return widget.text;
    };
    EXPECT_EQ(labelWith("yes"), "YES");
    EXPECT_EQ(labelWith("unknown"), "own");
}

TEST_F(LocalisationTest, TextsTakeTheArabicFontOnlyWhileArabicFontsAreInUse) {
    const auto dress = [](bool arabicFonts) {
        // Set before the build, because the components look at it when they start. The Arabic font
        // chosen below differs from the bold default, so a replacement shows.
        ZQLocalization::replaceFonts = arabicFonts;
        const TextWidget* widget = nullptr;
        const WorldText* sign = nullptr;
        world().build([&] {
            Object& label = createObject("Label");
            widget = &label.add<TextWidget>({.text = "door"});
            label.add<changeFont>().arabic = Font::regular;
            Object& title = createObject("Title");
            sign = &title.add<WorldText>({.text = "door"});
            title.add<changeFont>().arabic = Font::regular;
        });
        return std::tuple(widget->style.font, widget->bestFit, sign->style().font);
    };
    EXPECT_EQ(dress(false), std::tuple(Font::bold, false, Font::bold));
    EXPECT_EQ(dress(true), std::tuple(Font::regular, true, Font::regular));
}

}  // namespace
}  // namespace game
