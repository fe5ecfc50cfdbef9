/*
 * Builds the briefing, win and loss boxes of a mission. Each function lays out one box and stores
 * its texts, stars and switchable buttons in the component passed in, which can then fill them
 * without knowing the layout. Most clicks go to the mission manager, so it and the component must
 * outlive the panels. The boxes share one row of two buttons at the foot and one way of drawing
 * stars and score goals.
 */
#include "content/screens/dialogs/panels.h"
#include "content/screens/reading_order.h"
#include "game/core/flow/manage_mission.h"
#include "game/core/state/progress.h"
#include "game/menus/dialogs/loading_mission_gui.h"
#include "game/menus/dialogs/lost_gui.h"
#include "game/menus/dialogs/win_gui.h"

namespace content {
namespace {

constexpr float edge = 22;
constexpr Layout leftButton{Align::bottomLeft, {edge, -edge}, {196, 56}};
constexpr Layout rightButton{Align::bottomRight, {-edge, -edge}, {196, 56}};

// Moves its button to the middle of the row while the button beside it is hidden.
class CentredWithout : public Component {
public:
    explicit CentredWithout(Object& neighbour) : neighbour_(neighbour) {}

    // Looks at the neighbour after every frame, so no one has to report that it was shown or
    // hidden. The left place is written back too, which means that the owner must be a button that
    // belongs at `leftButton`.
    void afterFrame() override {
        constexpr Layout alone{Align::bottom, {0, -edge}, leftButton.size};
        object().get<Panel>()->layout = neighbour_->isActive() ? leftButton : alone;
    }

private:
    Ref<Object> neighbour_;
};

// As wide as its box, less the edges.
Layout band(float top, float height) {
    // The full stretch takes the parent's width and the negative size takes both edges off it: in
    // the win box, 470 wide, a band is 470 - 44 = 426 wide.
    return {Align::top, {0, top}, {-2 * edge, height}, {1, 0}};
}

// Three stars in an arch, the middle one of that size.
void addRating(Object& parent, RatingDisplay& display, Align anchor, Vec2 offset, float size) {
    // At size 116 the arch is 313.2 wide. The outer stars are 92.8 each, so the three take 301.6
    // and leave a gap of 5.8 on either side of the middle one.
    Object& arch = addPanel(parent, "Rating", {anchor, offset, {2.7f * size, size}});
    const Vec2 outer(0.8f * size);
    // The display gets both pictures along with the three widgets, so that it can light the stars
    // later. All three start unlit.
    display.StarOn = look::starOn();
    display.StarOff = look::starOff();
    display.Star1 = addPicture(arch, {.anchor = Align::bottomLeft, .size = outer}, look::starOff());
    display.Star2 = addPicture(arch, {.size = Vec2(size)}, look::starOff());
    display.Star3 =
        addPicture(arch, {.anchor = Align::bottomRight, .size = outer}, look::starOff());
}

TextWidget& addGoal(Object& well, int rating) {
    constexpr float star = 22;
    // Leaves room for a full set of stars in every row, so the texts line up whatever the rating.
    constexpr float textStart = topRating * star + 4;
    Object& row = addPanel(well, "Goal",
                           {Align::top, {0, 9 + 27.0f * (topRating - rating)}, {-24, 26}, {1, 0}});
    // Fills the places from the right, so that the stars end next to the text. The row for the top
    // rating starts at place 0, and the row for rating 1 has just the last place.
    for (int place = topRating - rating; place < topRating; ++place)
        addPicture(row, {Align::left, {place * star, 0}, Vec2(star)}, look::starOn());
    return addText(row, Layout::filling({.left = textStart}), look::outlined(16, Align::left));
}

void addGoals(Object& box, RatingDisplay& display, const Layout& layout) {
    Object& well = addWell(box, layout);
    well.add<FollowsReadingOrder>();
    // The place of a row comes from its rating, not from the order of these calls: the top rating
    // lies at 9, the next at 36.
    display.goalScore3 = addGoal(well, 3);
    display.goalScore2 = addGoal(well, 2);
    display.goalScore1 = addGoal(well, 1);
}

TextWidget& addDescriptionLine(Object& page, int line) {
    return addText(page, band(80 + 27.0f * line, 26), look::outlined(17));
}

void addBestRating(Object& page, LoadingMissionGui& briefing) {
    Object& well = addWell(page, {Align::topRight, {-edge, 174}, {166, 98}});
    addLabel(well, "best_rating", {Align::top, {0, 6}, {146, 24}}, look::outlined(15));
    addRating(well, briefing, Align::bottom, {0, -12}, 52);
}

void addGoOrLoading(Object& page, LoadingMissionGui& briefing, ManageMission& missions) {
    // The loading text and the go button take the same place, so only one of them should be active
    // at a time. `Loading` is for changing the words, `BtLoading` for switching the same object on
    // or off.
    briefing.Loading = addText(page, rightButton, look::outlined(20));
    briefing.BtLoading = briefing.Loading->object();
    briefing.BtGo = addButton(
        page, rightButton,
        {Handler::of("onClickLaunchMission", missions, &ManageMission::onClickLaunchMission),
         "play", "go", Tone::green});
}

}  // namespace

Object& addBriefingPanel(Object& canvas, LoadingMissionGui& briefing, ManageMission& missions) {
    Object& box = addBox(canvas, "LoadingMission", {Align::centre, {0, 14}, {620, 366}});
    Object& page = addPanel(box, "Briefing");
    briefing.UILoadingMission = page;
    // A sibling of the briefing page, not a child, so that either can be shown without the other.
    briefing.UIRefuel = addPanel(box, "Refuel");

    briefing.NbMission = addHeading(page, "", 420);
    briefing.NameMission = addText(page, band(26, 16), look::outlined(13));
    briefing.Objective =
        addText(page, band(42, 32), look::outlined(23, Align::centre, palette::yellow));
    briefing.Label1 = addDescriptionLine(page, 0);
    briefing.Label2 = addDescriptionLine(page, 1);
    briefing.Label3 = addDescriptionLine(page, 2);
    addGoals(page, briefing, {Align::topLeft, {edge, 174}, {400, 98}});
    addBestRating(page, briefing);

    addButton(page, leftButton,
              {Handler::of("onClickAbortMission", missions, &ManageMission::onClickAbortMission),
               "back", "back"});
    addGoOrLoading(page, briefing, missions);
    return box;
}

Object& addWinPanel(Object& canvas, WinGui& win, ManageMission& missions) {
    Object& box = addBox(canvas, "WinUI", {Align::centre, {0, 50}, {470, 306}});
    // Rises 50 above the box and ends 66 below its top edge, just before the score at 72.
    addRating(box, win, Align::top, {0, -50}, 116);
    win.myScore = addText(box, band(72, 34), look::outlined(23, Align::centre, palette::yellow));
    addGoals(box, win, band(114, 98));
    addButton(box, leftButton,
              {Handler::of("onClickRetryMission", missions, &ManageMission::onClickRetryMission),
               "retry", "retry_mission"});
    addButton(box, rightButton,
              {Handler::of("onClickWinEndMission", missions, &ManageMission::onClickWinEndMission),
               "tick", "continue", Tone::green});
    return box;
}

Object& addLossPanel(Object& canvas, LostGui& lost, ManageMission& missions) {
    Object& box = addBox(canvas, "LostUI", {Align::centre, {0, 60}, {450, 212}});
    addPicture(box, {Align::top, {0, -46}, {96, 88}}, Picture::load("img/panels/warning"));
    Object& retry = addButton(
        box, {Align::top, {0, 56}, {280, 64}},
        {Handler::of("onClickLostEndRetry", missions, &ManageMission::onClickLostEndRetry), "retry",
         "", Tone::green});
    // addButton hands back the button's object, so the label has to be looked up below it.
    lost.myRetry = retry.findBelow<TextWidget>();

    Object& home =
        addButton(box, leftButton,
                  {Handler::of("onClick_Home", lost, &LostGui::onClick_Home), "home", "main_menu"});
    lost.myBTAbortMission = addButton(
        box, rightButton,
        {Handler::of("onClickLostEndAbort", missions, &ManageMission::onClickLostEndAbort), "cross",
         "give_up", Tone::red});
    // Must come after the abort button is made, as it keeps a reference to it. When that button is
    // hidden, the home button moves to the middle.
    home.add<CentredWithout>(*lost.myBTAbortMission);
    return box;
}

}  // namespace content
