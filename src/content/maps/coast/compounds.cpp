// The two fenced places: the army base and the wrecking yard.
#include "content/maps/coast/making.h"
#include "content/maps/scenery/furnishings.h"
#include "content/models/buildings/airfield.h"
#include "content/models/buildings/harbour_works.h"
#include "content/models/buildings/houses.h"
#include "content/models/buildings/roadside.h"
#include "content/models/nature/rocks.h"

namespace content::coast {
namespace {

using namespace palette;
using namespace places;

constexpr Color khaki = Color::hex(0xb9ad7c);
constexpr Color armyGreen = Color::hex(0x768552);

// Every building is placed as an offset from armyBase, so moving the base carries them all along.
// The offsets must stay within 125 east or west and 105 north or south, half the size of the
// grounds that addArmyBase fences.
void addBarracks(Scenery& scenery) {
    for (const float north : {-70, -40, -10, 20}) {
        scenery.add(gabled({34, 7, 11}, 3, {Facade::sash, khaki}, armyGreen),
                    armyBase.shifted({-96, 0, north}));
    }
    for (const float east : {-40, 5, 50})
        scenery.add(archedHall({30, 12, 36}, armyGreen, khaki),
                    armyBase.shifted({east, 0, 76}).headed(180));
    for (const float north : {-80, -62, -44, -26}) {
        for (const float east : {88, 106}) scenery.add(tent(), armyBase.shifted({east, 0, north}));
    }
}

void addRadar(Scenery& scenery, Place place) {
    constexpr float height = 14;
    scenery.add({.body = lattice(6, 2, height, 3, 0.5f).painted(silver)}, place);
    // The dish is a mover and not part of the mast's prop, since it has to sweep while the lattice
    // stands still. It sits 2 above the mast's 14, so 16 above the place.
    scenery.movers.push_back(
        {"Radar", place.above(height + 2).headed(200), share(radarDish()), Motion::sweeping});
}

// Stacks 2 to 6 or so cars, level by level. The count is drawn once, in the loop's first clause,
// so the bound stays fixed while the pile grows.
Prop pileOfWrecks(Random& random) {
    Prop pile;
    for (int level = 0, count = random.between(2, 6); level < count; ++level) {
        // The paint goes 20 to 70 per cent of the way to rust, so some of the old colour still
        // shows. Only length and width are stretched; the height stays as it was, which keeps the
        // step between levels right.
        const Shape wreck = parkedCar(lerp(anyCarPaint(random), rust, random.between(0.2f, 0.7f)))
                                .scaled({1.3f, 1, 1.3f});
        // Levels rise by 1.15 from slightly below the ground: -0.2, 0.95, 2.1 and so on.
        pile.trim += wreck.turned({random.around(5), random.around(18), random.around(7)})
                         .at({0, 1.15f * level - 0.2f, 0});
    }
    return pile;
}

}  // namespace

void addArmyBase(Scenery& scenery) {
    // landform.cpp levels 260 by 220 for these grounds, 5 more on each side. Larger grounds need a
    // larger terrace there too, or the fence runs down the bank.
    const Plot grounds(armyBase, {250, 210});
    scenery.pave({grounds, lerp(khaki, meadow, 0.3f), 10});
    scenery.pave({{armyBase.shifted({0, 0, -5}), {130, 130}}, concrete});
    scenery.addFence(outlineOf(grounds), boardFence, lerp(concrete, khaki, 0.5f));
    // Taking 12 off both sizes puts each tower 6 inside the fence.
    for (const Vec2 corner : rectangle(grounds.size() - 12.0f))
        scenery.add(watchtower(10, armyGreen), armyBase.shifted(atHeight(corner, 0)));
    addBarracks(scenery);
    addRadar(scenery, armyBase.shifted({98, 0, 70}));
    scenery.add(controlTower(armyGreen), armyBase.shifted({-90, 0, 68}));
    for (const float north : {10, 30})
        scenery.add(fuelTank(7, 7, armyGreen), armyBase.shifted({100, 0, north}));
    for (const float east : {0, 7, 14, 21, 28, 35})
        scenery.add({.trim = parkedLorry(olive, armyGreen)}, armyBase.shifted({east, 0, -80}));
    markHelipad(scenery, paradeGround, olive);
    addOnPole(scenery, armyBase.shifted({-20, 0, -85}), 13, flag(green));
}

void addWreckingYard(Scenery& scenery) {
    constexpr Color oilyEarth = Color::hex(0x9c8568);
    Random& random = scenery.random;
    const Plot grounds(wreckingYard.headed(90), {112, 120});
    scenery.pave({grounds.grown(8), oilyEarth, 10});
    scenery.addTrack({wreckingYard, yardForecourt, junctions::yardTurn}, 9, oilyEarth);
    scenery.pave({{yardForecourt, 22}, oilyEarth, 8});
    Path fence = outlineOf(grounds);
    // The outline closes on itself with a fifth point. Without its first point four are left,
    // which make three sides, so the side between the first two corners stays open. The heading of
    // the grounds decides which side that is.
    fence.erase(fence.begin());
    scenery.addFence(fence, boardFence, rust);
    scenery.add(warehouse({30, 9, 14}, teal), wreckingYard.shifted({25, 0, -46}));
    scenery.add(grabCrane(), wreckingYard.shifted({-44, 0, -42}).headed(80));
    // Runs from -48 to 47 in steps of 5, which makes 20 piles in the back row.
    for (float along = -48; along < 50; along += 5) {
        scenery.add(pileOfWrecks(random), wreckingYard.shifted({along, 0, 49}));
        // The second row stops at -23 and starts again at 27, which leaves the middle open.
        if (std::abs(along) > 22)
            scenery.add(pileOfWrecks(random), wreckingYard.shifted({along, 0, 37}));
        // Here the same number counts northward, along the side, and gives 11 piles from -23 to
        // 27.
        if (along > -28 && along < 32)
            scenery.add(pileOfWrecks(random), wreckingYard.shifted({-52, 0, along}).headed(90));
    }
    for (const float north : {-22, 0, 20})
        scenery.add(containerStack(2, 2, random), wreckingYard.shifted({-40, 0, north}));
    for (const float east : {-22, -12, -3})
        scenery.add({.trim = crag(10, east < -20 ? gunmetal : rust, random)},
                    wreckingYard.shifted({east, 0, -47}));
    // The stains are translucent patches on the ground, not props, with a radius from 1 to 4.
    scenery.scatter({wreckingYard, 45}, 17, [&](Vec2 point) {
        scenery.patches.push_back(
            {{{atHeight(point, 0)}, random.between(1.0f, 4.0f)}, smoke.withAlpha(0.3f), 4});
    });
}

}  // namespace content::coast
