/*
 * Builds the options page, the about page and the dialog that asks before quitting. Buttons and
 * toggles are bound to methods of the menu, and the objects the menu has to reach again are stored
 * in its fields as they are made. Nothing here is switched on or off, so that is left to whoever
 * holds the menu.
 */
#include "content/screens/menu/pages.h"
#include "game/menus/main/credit_text.h"

namespace content {
namespace {

Handler backToMainPage(Menu46& menu) {
    return Handler::of("onClickBack", menu, &Menu46::onClickBack);
}

Toggle& addOption(Object& box, float top, const ButtonDefinition& option) {
    // The width of -44 is taken off the full width of the box: 480 gives a row of 436, 22 in from
    // either side. At 68 high, the rows at 44 and 122 leave 10 between them.
    Object& well = addWell(box, {Align::top, {0, top}, {-44, 68}, {1, 0}});
    Toggle& toggle = addWidget<Toggle>(well, "Toggle", Layout::filling(Margins::sides(16, 11)),
                                       {option.handler, Picture::load("img/panels/toggle_off"),
                                        Picture::load("img/panels/toggle_on")});
    addLabel(toggle.object(), option.key, Layout::filling(Margins::sides(60, 0)),
             look::outlined(22, Align::left));
    addPicture(toggle.object(), {.anchor = Align::right, .size = {40, 40}}, icon(option.icon));
    return toggle;
}

// The buttons share the row evenly.
Object& addAnswers(Object& box, const std::vector<ButtonDefinition>& answers) {
    constexpr float rowWidth = 536;
    constexpr float gap = 12;
    Object& row = addPanel(box, "Answers", {Align::bottom, {0, -22}, {rowWidth, 58}});
    // The last button has no gap after it, so one is added before dividing: two answers get a
    // pitch of 274 and a width of 262, three about 182.7 and 170.7. Both widths exceed twice the
    // height of 58, below which addButton() would drop the words.
    const float pitch = (rowWidth + gap) / answers.size();
    Layout place{.anchor = Align::left, .size = {pitch - gap, 58}};
    for (const ButtonDefinition& answer : answers) {
        addButton(row, place, answer);
        place.offset.x += pitch;
    }
    return row;
}

}  // namespace

void addOptionsPage(Object& canvas, Menu46& menu) {
    Object& page = addPage(canvas, "Options", backToMainPage(menu));
    menu.uiOption = page;
    Object& box = addBox(page, "Box", {.size = {480, 216}});
    addHeading(box, "options");
    menu.optSound = addOption(box, 44,
                              {Handler::of("onClickOptionSound", menu, &Menu46::onClickOptionSound),
                               "mute", "sound_off"});
    menu.optLefthand =
        addOption(box, 122,
                  {Handler::of("onClickOptionLefthand", menu, &Menu46::onClickOptionLefthand),
                   "swap", "left_handed"});
}

void addAboutPage(Object& canvas, Menu46& menu) {
    Object& page = addPage(canvas, "About", backToMainPage(menu));
    menu.uiAbout = page;
    addBox(page, "Box", {Align::centre, {0, -8}, {560, 440}});
    page.add<CreditText>();
}

void addQuitDialog(Object& canvas, Menu46& menu) {
    Object& box = addBox(canvas, "QuitDialog", {.size = {580, 206}});
    menu.uiPub = box;
    menu.uiPubXpz = addPanel(box, "HouseAdverts");
    addHeading(box, "quit");
    // The bottom margin of 90 clears the answers, which reach 22 + 58 = 80 up from the lower edge.
    menu.uiPubQuit =
        addLabel(box, "quit_question", Layout::filling({22, 36, 22, 90}), look::paragraph(24))
            .object();

    const ButtonDefinition yes{Handler::of("onClickQuitYes", menu, &Menu46::onClickQuitYes),
                               "power", "yes", Tone::red};
    const ButtonDefinition no{Handler::of("onClickQuitNo", menu, &Menu46::onClickQuitNo), "back",
                              "no", Tone::green};
    const ButtonDefinition rate{Handler::of("onClickQuitRate", menu, &Menu46::onClickQuitRate),
                                "heart", "rate"};
    // Both rows lie in the same place, so they would cover each other if shown together.
    menu.uiPubQuitYN = addAnswers(box, {yes, no});
    menu.uiPubQuitYNR = addAnswers(box, {yes, no, rate});
}

}  // namespace content
