/*
 * Builds the page for choosing a map and the page shown while the flight loads. Both start from
 * addPage, so each has its own way back, and both are stored in Menu46, which shows and hides
 * them. The map cards hand their totals to a MapsProgress on the page. The loading page gives
 * three hints, the first of which depends on the chosen map.
 */
#include "content/screens/menu/pages.h"
#include "game/interface/localisation/zq_localization.h"
#include "game/menus/main/maps_progress.h"

namespace content {
namespace {

constexpr Layout cardFoot{Align::bottom, {0, -18}, {304, 72}};

Object& addMapCard(Object& page, float x, const std::string& map, Handler choose) {
    // The whole card is the button, not just a part of it. Cards at -182 and 182, each 336 wide,
    // leave a gap of 28 between them.
    Object& card =
        addWidget<ButtonWidget>(page, "Card", {Align::centre, {x, 38}, {336, 324}}, choose)
            .object();
    card.add<PictureWidget>({look::panel()});
    addPicture(card, {Align::top, {0, 16}, {304, 208}}, Picture::load("img/menu/card_" + map));
    // The map's name serves twice: "coast" gives the picture card_coast and the text key
    // map_coast, so a new map needs both.
    addHeading(card, "map_" + map, 230);
    return card;
}

TextWidget& addTotal(Object& foot, float y, Picture symbol) {
    // Used at -16 and 16, the rows of 28 lie one above the other in the foot with 4 between them.
    addPicture(foot, {Align::left, {44, y}, {28, 28}}, std::move(symbol));
    return addText(foot, {Align::left, {82, y}, {210, 28}}, look::outlined(19, Align::left));
}

void addCoastCard(Object& page, Menu46& menu, MapsProgress& progress) {
    Object& card =
        addMapCard(page, -182, "coast", Handler::of("clickMap1", menu, &Menu46::clickMap1));
    Object& foot = addWell(card, cardFoot);
    progress.levels1 = addTotal(foot, -16, icon("flag"));
    progress.stars1 = addTotal(foot, 16, look::starOn());
}

// The canyon has no missions, so its totals would always read 0. They are kept out of sight.
void addCanyonCard(Object& page, Menu46& menu, MapsProgress& progress) {
    Object& card =
        addMapCard(page, 182, "canyon", Handler::of("clickMap2", menu, &Menu46::clickMap2));
    addLabel(addWell(card, cardFoot), "map_canyon_note", Layout::filling(Margins::sides(24, 6)),
             look::paragraph(19));
    Object& totals = addPanel(card, "Totals", cardFoot);
    // Made although they stay hidden, so that MapsProgress has widgets to write to for this map as
    // well.
    progress.levels2 = addTotal(totals, -16, icon("flag"));
    progress.stars2 = addTotal(totals, 16, look::starOn());
    // Hides the panel with both totals in it and leaves the note, which takes the same place, to
    // be read alone.
    totals.setActive(false);
}

// The canyon's one pad holds its lesson, not a mission.
class PadHint : public Component {
public:
    Ref<TextWidget> text;

    void onEnable() override {
        constexpr int canyon = 2;
        // Read again each time the page is shown, since the player may have gone back and chosen
        // another map. The text is set only after the component is added, hence the check.
        if (text) text->text = localised(Menu46::mapNubmer == canyon ? "hint_lesson" : "hint_pad");
    }
};

// With no text key, the text is left to the caller.
TextWidget& addHint(Object& box, float x, const std::string& picture, const std::string& key) {
    Object& well = addWell(box, {Align::top, {x, 40}, {186, 128}});
    addPicture(well, {Align::top, {0, 10}, {150, 68}}, Picture::load("img/menu/" + picture));
    return addLabel(well, key, {Align::bottom, {0, -5}, {172, 42}}, look::paragraph(15));
}

}  // namespace

void addMapChoice(Object& canvas, Menu46& menu) {
    Object& page =
        addPage(canvas, "MapChoice", Handler::of("backChoose", menu, &Menu46::backChoose));
    menu.chooseUI = page;
    addLabel(page, "choose_map", {Align::centre, {0, -194}, {560, 52}}, look::outlined(36));
    // Has to be on the page before the cards are made, as each card fills in its own half of the
    // fields.
    MapsProgress& progress = page.add<MapsProgress>();
    addCoastCard(page, menu, progress);
    addCanyonCard(page, menu, progress);
}

void addLoadingPage(Object& canvas, Menu46& menu) {
    Object& page = addPage(canvas, "LoadingPage",
                           Handler::of("onClickPlayAbort", menu, &Menu46::onClickPlayAbort));
    menu.uiLoading = page;
    Object& box = addBox(page, "Box", {Align::centre, {0, 30}, {620, 270}});
    addHeading(box, "get_ready", 300);
    // No key here, because PadHint puts in the words when it is enabled. The hints at -196, 0 and
    // 196 are 186 wide, which leaves gaps of 10.
    TextWidget& padHint = addHint(box, -196, "hint_pad", "");
    padHint.object().add<PadHint>().text = padHint;
    addHint(box, 0, "hint_stars", "hint_stars");
    addHint(box, 196, "hint_garage", "hint_garage");

    addPicture(box, {Align::bottomLeft, {22, -34}, {40, 40}}, look::starOn());
    menu.Startext =
        addText(box, {Align::bottomLeft, {68, -34}, {300, 40}}, look::outlined(19, Align::left));

    constexpr Layout goPlace{Align::bottomRight, {-21, -20}, {210, 66}};
    // Shares the right edge of the go button but is 40 narrower, so its words start 40 further in.
    // As both take one place, the text should give way when the button appears.
    menu.Loading = addLabel(box, "loading", {goPlace.anchor, goPlace.offset, {170, 66}},
                            look::outlined(23, Align::left, palette::yellow));
    // The object of the same text, for switching it on or off as a whole.
    menu.BtLoading = menu.Loading->object();
    menu.BtGo = addButton(
        box, goPlace,
        {Handler::of("onClickPlay", menu, &Menu46::onClickPlay), "play", "go", Tone::green});
}

}  // namespace content
