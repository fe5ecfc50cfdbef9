// A woman on an islet, and a man on a mountain ledge in rain and gusts.
#include "content/effects/storm.h"
#include "content/maps/coast/coast.h"
#include "content/missions/rescues/kit/ladder_rescue.h"
#include "content/missions/rescues/kit/slung_gear.h"
#include "content/missions/rescues/rescues.h"
#include "content/models/kit/solids.h"
#include "content/palette.h"

namespace content {
namespace {

using namespace coast::places;

Shape lifeRaft() {
    // The tubes are 0.6 thick and only 0.45 apart, so they sink into each other and leave no gap.
    const Shape walls = torus(1.3f, 0.3f, 10, 6).at({0, 0.3f, 0}).inRow(2, {0, 0.45f, 0});
    // The blade begins a little before the shaft ends, so the two overlap. The oar is added after
    // the raft has been stretched by 1.35 and keeps its proportions.
    const Shape oar = beam({0.4f, 0.2f, 0}, {2.4f, 1.5f, 0.8f}, 0.08f) +
                      beam({2.3f, 1.44f, 0.76f}, {2.9f, 1.83f, 1}, 0.22f);
    return (walls.painted(palette::orange) +
            disc(1.3f, 10).at({0, 0.15f, 0}).painted(palette::gunmetal))
               .scaled({1, 1, 1.35f}) +
           oar.painted(palette::wood);
}

// Laid out in stones, to be read from the south.
Shape distressCall() {
    // Each row has eleven characters: three letters of three columns with a gap between them. The
    // centring below relies on that width.
    constexpr std::string_view rows[] = {"### ### ###", "#   # # #  ", "### # # ###", "  # # #   #",
                                         "### ### ###"};
    const Shape stone = ball(0.5f, 5).scaled({1, 0.6f, 1}).faceted().painted(palette::white);
    Shape letters;
    for (int row = 0; row < std::ssize(rows); ++row) {
        for (int column = 0; column < std::ssize(rows[row]); ++column) {
            // Columns 0 to 10 become x from -5 to 5, and rows 0 to 4 become z from 2 down to -2,
            // so the first row is the far one. The turn changes from stone to stone, so that
            // copies of one shape do not look alike.
            if (rows[row][column] == '#')
                letters +=
                    stone.turned({0, 47.0f * (row + column), 0}).at(Vec3(column - 5, 0, 2 - row));
        }
    }
    return letters;
}

Shape tent() {
    const Shape canvas = extruded({{-1.4f, 0}, {1.4f, 0}, {0, 1.7f}}, 3).painted(palette::yellow);
    // The door is a smaller prism, 3.04 long against the 3 of the canvas, so its end does not lie
    // in the same plane and stays visible.
    const Shape door =
        extruded({{-0.6f, 0}, {0.6f, 0}, {0, 1.3f}}, 3.04f).painted(palette::gunmetal);
    const Shape rope = torus(0.4f, 0.07f, 10, 4).at({2.4f, 0.07f, -1}).inRow(2, {0.05f, 0.12f, 0});
    return canvas + door + rope.painted(palette::blue);
}

void buildCastaway(MissionBuilder& mission) {
    // The heading matters as much as the spot, since the person, the flare, the cameras and the
    // props are all placed from this site.
    const Place site = rescueIslet.headed(180);
    // The base is 22 to the left of the pad from which the start is measured.
    const Place base = coast::map().padOf(11).toTheRight(-22);
    addLadderRescue(mission, {.site = site,
                              .outfit = castawayOutfit(),
                              .call = sounds::womanCalling,
                              .base = base,
                              .firstStar = site.moved({70, 14, -170}),
                              .secondStar = site.moved({-95, 22, -150})});
    mission.prop(lifeRaft(), site.moved({-6, 0, 14}).turned(50));
    // The letters take up x from -1 to 9 and z from 14 to 18, which leaves both the person at z 7
    // and the flare at z 12 in front of them.
    mission.prop(distressCall(), site.moved({4, 0, 16}));
}

void buildClimber(MissionBuilder& mission) {
    // The ledge has a heading of its own, which is turned about to give the direction for
    // hovering.
    const Place site = mountainLedge.turned(180);
    // The stars have negative heights, 5 and 20 below the site, which works because the ledge is
    // high on a mountain.
    addLadderRescue(mission, {.site = site,
                              .outfit = climberOutfit(),
                              .call = sounds::manCalling,
                              .base = passLayBy,
                              .firstStar = site.moved({-70, -5, -130}),
                              .secondStar = site.moved({120, -20, -130})});
    mission.prop(tent(), site.moved({-5.5f, 0, 12}).turned(25));
    // The gusts get an object of their own in the mission, while the rain is added to the root and
    // placed by the site.
    mission.object().addChild("Wind").add<TempestSimple>();
    addRain(mission.root(), site);
}

}  // namespace

MissionDefinition castaway() {
    // The start is 22 up and 60 back from the pad, so the helicopter is already flying when the
    // mission opens.
    return {.start = coast::map().padOf(11).moved({0, 22, -60}),
            .startsInAir = true,
            .camera = gearCamera,
            .build = buildCastaway};
}

MissionDefinition climberInTheRain() {
    // The lay-by below the start is also the base to which the climber is brought.
    return {.start = passLayBy.above(45).toward(mountainLedge),
            .startsInAir = true,
            .camera = gearCamera,
            .build = buildClimber};
}

}  // namespace content
