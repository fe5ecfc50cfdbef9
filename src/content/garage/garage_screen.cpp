/*
 * Lays out the garage's controls on one canvas and wires them to CamGarage. Each helper builds a
 * part of the page and stores references to its texts, bars, dots and lock boxes in the garage,
 * while the buttons call back into its methods. The colour wheel is painted in code and kept on an
 * object of its own, outside the canvas. The garage must have its cars before addGarageScreen
 * runs.
 */
#include "content/garage/garage_screen.h"

#include "content/screens/pieces.h"
#include "content/screens/reading_order.h"
#include "game/menus/garage/cam_garage.h"

namespace content {
namespace {

// Offsets grow to the right and downward, so pieces held to the right or bottom take it with a
// minus.
constexpr float edge = 14;

// Ratings, lock and the way out stand side by side along the bottom.
constexpr float footHeight = 102;
// Shared by all the lock boxes, which therefore lie on top of one another.
constexpr Layout lockPlace{Align::bottom, {0, -edge}, {284, footHeight}};
constexpr Layout lockCaption{Align::topRight, {-14, 8}, {200, 32}};
constexpr Layout lockAnswer{Align::bottomRight, {-24, -13}, {180, 48}};

// White in the middle, then pale, pure and at last nearly black.
Color wheelColor(Vec2 uv) {
    constexpr float purest = 0.62f;
    const Vec2 point = uv * 2.0f - 1.0f;
    // The angle in sixths of a turn, from -3 to 3, with 0 where x is 0 and y is negative.
    const float reach = length(point), sixths = std::atan2(point.x, -point.y) / (2 * pi) * 6;
    const auto channel = [=](float peak) {
        // Full within one sixth of the peak and gone at two. At sixths 1, red (peak 0) and green
        // (peak 2) are both full and blue is out, which makes yellow.
        return clamp01(std::abs(wrap(sixths - peak, 6) - 3) - 1);
    };
    const Color hue{channel(0), channel(2), channel(4)};
    // White out to 0.06, then ever stronger up to the pure hue at 0.62.
    const Color color = lerp(palette::white, hue, fractionBetween(0.06f, purest, reach));
    // Darkens from there to the rim, half black at 0.81. The factor of 80 keeps the wheel opaque
    // up to 0.9875 and then fades it over a thin edge; beyond 1, in the corners, it is clear.
    return lerp(color, palette::black, fractionBetween(purest, 1, reach))
        .withAlpha(clamp01((1 - reach) * 80));
}

void addColorWheel(CamGarage& garage) {
    // Not repeating keeps the edge from blending with the opposite side. The garage holds on to
    // the same picture that is shown.
    garage.txtColorPick =
        share(Image::painted(ColorWheel::pictureSide, ColorWheel::pictureSide, wheelColor),
              {.repeats = false});
    garage.guiColorPick =
        createObject("ColorWheel").add<ScreenPicture>({.picture = garage.txtColorPick});
}

void addTitle(Object& page, CamGarage& garage) {
    constexpr float dotSize = 19;
    Object& title = addPanel(page, "Title", {Align::top, {0, edge + 22}, {300, 50}});
    garage.carName = addHeading(title, "");
    garage.pointOn = Picture::load("img/garage/dot_on");
    garage.pointOff = Picture::load("img/garage/dot_off");
    // A float, since an even number of dots is centred on a half.
    const auto count = static_cast<float>(garage.allCars.size());
    for (float dot = 0; dot < count; ++dot) {
        // Centred as a row: 12 dots run from -104.5 to 104.5 in steps of 19, and a single one sits
        // at 0.
        const Layout place{Align::bottom, {(dot - (count - 1) / 2) * dotSize, 0}, Vec2(dotSize)};
        // Added in step with allCars, so a dot and its car share an index.
        garage.allPoints.emplace_back(addPicture(title, place, garage.pointOff));
    }
}

// The key names both the label's text and the bar's object.
ProgressBar& addRating(Object& box, const std::string& key, float y, Color color) {
    const auto rounded = [](const char* name) {
        // The 7 at each side are kept from stretching, so the rounded ends hold their shape at any
        // width.
        return Picture::load(name).sliced(Margins::sides(7, 0));
    };
    addLabel(box, key, {Align::left, {15, y}, {104, 24}}, look::outlined(15, Align::left));
    return addWidget<ProgressBar>(box, key, {Align::right, {-16, y}, {106, 14}},
                                  {.track = rounded("img/panels/slider_track"),
                                   .fill = rounded("img/garage/bar"),
                                   .fillColor = color});
}

void addRatings(Object& page, CamGarage& garage) {
    Object& box = addBox(page, "Ratings", {Align::bottomLeft, {edge, -edge}, {240, footHeight}});
    // The rows are 27 apart, around a middle one at -1.
    garage.progressSpeed = addRating(box, "rating_speed", -28, palette::yellow);
    garage.progressAcc = addRating(box, "rating_acceleration", -1, palette::orange);
    garage.progressHand = addRating(box, "rating_handling", 26, palette::shallowWater);
}

// The box and padlock that the locks have in common; callers add their own wording to the right.
Object& addLock(Object& page, std::string name) {
    Object& box = addBox(page, std::move(name), lockPlace);
    addPicture(box, {Align::left, {14, -2}, {54, 54}}, icon("lock"));
    return box;
}

// Two reasons for being locked share this box: an offer to buy with stars, and a text about the
// map. Each has its own reference in the garage, so one can be switched without the other.
void addStarAndMapLock(Object& page, CamGarage& garage) {
    Object& lock = addLock(page, "Lock");
    garage.gameobjectLock = lock;

    Object& offer = addPanel(lock, "StarUnlock");
    garage.starUnlock = offer;
    Object& price = addPanel(offer, "Price", {Align::topRight, {-26, 8}, {182, 32}});
    price.add<FollowsReadingOrder>();
    // The 32 on the right leaves room for the star, which is 28 wide.
    garage.txtStarU =
        addText(price, Layout::filling({.right = 32}), look::outlined(19, Align::right));
    addPicture(price, {Align::right, {0, -1}, {28, 28}}, look::starOn());
    addButton(offer, lockAnswer,
              {Handler::of("clickStarCar", garage, &CamGarage::clickStarCar), "tick", "buy",
               Tone::green});

    // Begins at 74, clear of the padlock, which ends at 14 + 54 = 68.
    garage.txtMapUnlock = addText(lock, Layout::filling({74, 8, 14, 12}), look::paragraph(18));
    garage.gameObjectLockMap = garage.txtMapUnlock->object();
}

// The remaining three locks differ in their answer: a time, an update button, or nothing but the
// padlock for a colour.
void addWaitingLocks(Object& page, CamGarage& garage) {
    Object& time = addLock(page, "LockTime");
    garage.gameobjectLockTime = time;
    addLabel(time, "unlocks_in", lockCaption, look::outlined(19));
    garage.txtTimeUnlock =
        addText(time, lockAnswer, look::outlined(28, Align::centre, palette::yellow));

    Object& date = addLock(page, "LockDate");
    garage.gameobjectLockDate = date;
    addLabel(date, "unlocks_with_update", lockCaption, look::outlined(19));
    addButton(date, lockAnswer,
              {Handler::of("clickUpdateGame", garage, &CamGarage::clickUpdateGame), "", "update"});

    garage.gameobjectLockColor = addLock(page, "LockColor");
}

void addButtons(Object& page, CamGarage& garage) {
    constexpr Vec2 arrow{58, 76};
    addButton(page, {Align::topLeft, {edge, edge}, {56, 56}},
              {Handler::of("clickBack", garage, &CamGarage::clickBack), "back"});
    addButton(page, {Align::left, {edge, 0}, arrow},
              {Handler::of("PreviousCar", garage, &CamGarage::PreviousCar), "previous"});
    addButton(page, {Align::right, {-edge, 0}, arrow},
              {Handler::of("NextCar", garage, &CamGarage::NextCar), "next"});
    addButton(
        page, {Align::bottomRight, {-edge, -edge}, {180, 72}},
        {Handler::of("clickPlay", garage, &CamGarage::clickPlay), "play", "fly", Tone::green});
}

}  // namespace

void addGarageScreen(CamGarage& garage) {
    Object& page = createObject("Canvas");
    page.add<Canvas>();
    addTitle(page, garage);
    // Starts at 80 to clear the back button, which ends at 14 + 56 = 70.
    garage.txtStars = addStarBank(page, Align::topLeft, {80, edge + 1});
    addRatings(page, garage);
    addStarAndMapLock(page, garage);
    addWaitingLocks(page, garage);
    addButtons(page, garage);
    addColorWheel(garage);
}

}  // namespace content
