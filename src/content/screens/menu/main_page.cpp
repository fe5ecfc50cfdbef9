/*
 * Builds the main page of the menu and offers addPage, the base for the pages that have a way
 * back. The main page is a plain panel without a back button, and its parts are added one by one:
 * title, star bank, records, choices and links. Clicks go to Menu46, which also receives the page
 * and the texts that show the player's totals.
 */
#include "content/screens/menu/pages.h"
#include "content/screens/reading_order.h"
#include "game/services/settings/settings.h"

namespace content {
namespace {

constexpr float edge = 14;
constexpr Vec2 squareButton{56, 56};

void addTitle(Object& page) {
    Object& logo =
        addPicture(page, {Align::top, {0, 8}, {440, 132}}, Picture::load("img/menu/logo")).object();
    addLabel(logo, "tagline", {Align::bottom, {0, -7}, {224, 24}}, look::outlined(17));
}

TextWidget& addRecord(Object& box, Align side, const std::string& iconName) {
    // Takes half the width and all the height of the box, so the two records lie side by side: 250
    // each in a box of 500.
    Object& half = addPanel(box, "Record", {.anchor = side, .stretch = {0.5f, 1}});
    addPicture(half, {Align::left, {12, -1}, {26, 26}}, icon(iconName));
    // The margin of 42 clears the icon, which ends at 12 + 26 = 38.
    return addText(half, Layout::filling({42, 4, 10, 6}), look::outlined(15, Align::left));
}

void addRecords(Object& page, Menu46& menu) {
    Object& box = addBox(page, "Records", {Align::bottom, {0, -edge}, {500, 48}});
    box.add<FollowsReadingOrder>();
    menu.KMtext = addRecord(box, Align::left, "route");
    menu.Speedtext = addRecord(box, Align::right, "speed");
}

void addChoices(Object& page, Menu46& menu) {
    // The column is filled exactly: 80 for play, a gap of 12, 64 for the garage, another 12 and a
    // row of 58 make 226.
    Object& column = addPanel(page, "Choices", {Align::centre, {256, 36}, {224, 226}});
    addButton(column, {Align::top, {0, 0}, {224, 80}},
              {Handler::of("openChoose", menu, &Menu46::openChoose), "play", "play", Tone::green});
    addButton(column, {Align::top, {0, 92}, {224, 64}},
              {Handler::of("onClickGarage", menu, &Menu46::onClickGarage), "garage", "garage"});

    constexpr Vec2 third{68, 58};
    addButton(column, {.anchor = Align::bottomLeft, .size = third},
              {Handler::of("onClickOption", menu, &Menu46::onClickOption), "gear"});
    addButton(column, {.anchor = Align::bottom, .size = third},
              {Handler::of("onClickAbout", menu, &Menu46::onClickAbout), "info"});
    // The empty text is needed only to reach the tone that comes after it. The button shows just
    // its icon, like the two beside it.
    addButton(column, {.anchor = Align::bottomRight, .size = third},
              {Handler::of("askToQuit", menu, &Menu46::askToQuit), "power", "", Tone::red});
}

void addOutsideLinks(Object& page, Menu46& menu) {
    Layout place{Align::topLeft, {edge, edge}, squareButton};
    if (!settings.developerPage.empty()) {
        addButton(page, place, {Handler::of("moreGames", menu, &Menu46::moreGames), "games"});
        // Moves on only if the first button was made. The second then lies at 14 + 56 + 8 = 78;
        // without the first it takes the corner itself, so no hole is left.
        place.offset.x += squareButton.x + 8;
    }
    if (!settings.socialPage.empty())
        addButton(page, place, {Handler::of("onClickFB", menu, &Menu46::onClickFB), "people"});
}

}  // namespace

void addMainPage(Object& canvas, Menu46& menu) {
    Object& page = addPanel(canvas, "MainPage");
    menu.uiMenu = page;
    addTitle(page);
    menu.StarNbLabel = addStarBank(page, Align::topRight, {-edge, edge});
    addRecords(page, menu);
    addChoices(page, menu);
    addOutsideLinks(page, menu);
}

Object& addPage(Object& canvas, std::string name, Handler back) {
    Object& page = addPanel(canvas, std::move(name));
    // The same corner and size on every page made this way, so the way back does not jump about.
    // Page contents must leave it free.
    addButton(page, {Align::topLeft, {edge, edge}, squareButton}, {std::move(back), "back"});
    return page;
}

}  // namespace content
