/*
 * Builds a mission in which a row of rubble heaps on the pass road is shot away with rockets. All
 * places are distances along one road, so the start, the heaps and the intro camera stay in line
 * when a distance changes. The beacon moves from heap to heap as they die and ends on the lay-by,
 * where the end pad is.
 */
#include "content/maps/coast/coast.h"
#include "content/missions/pursuits/kit/cues.h"
#include "content/missions/pursuits/kit/heaps.h"
#include "content/missions/pursuits/kit/rocket_pod.h"
#include "content/missions/pursuits/kit/targets.h"
#include "content/missions/pursuits/pursuits.h"

namespace content {
namespace {

using namespace coast::junctions;
using coast::places::passLayBy;

// Metres up the road from the village.
constexpr float startAt = 85;
constexpr float firstHeapAt = 150;
constexpr float heapSpacing = 55;

Place upThePass(float metres) {
    // Worked out once and kept, as every place in this mission asks for it.
    static const Path road = coast::roads().route({village, passSummit, baseGate});
    return placeAlong(road, metres);
}

// Keeps the beacon on the first heap that is left, and then on the end pad.
class LeadsTheWay : public Component {
public:
    std::vector<Ref<DemolitionHeliOne>> heaps;

    void onFrame() override {
        // Dead heaps leave the list wherever they stand in it, before the front is read. If the
        // second is shot first, the beacon stays on the first and later goes straight to the
        // third.
        std::erase_if(heaps, [](const auto& heap) { return heap->isDead; });
        object().setPosition(heaps.empty() ? passLayBy.position
                                           : heaps.front()->object().position());
    }
};

void build(MissionBuilder& mission) {
    DemolitionHeli& script = mission.script<DemolitionHeli>();
    script.myRockets = addRocketPod(mission);
    Object& sight = *script.myRockets->ViseurPos;
    // Hidden until the intro is over, and its beam with it.
    sight.setActive(false);
    when(
        mission.object(), [&script] { return !script.intro.StepIntro; },
        [&sight] { sight.setActive(true); });
    script.audioOk = mission.sound(sounds::success);

    const Place first = upThePass(firstHeapAt);
    script.myBeacon = mission.beacon(first);
    script.CameraFirstPosEnd = mission.point("CameraFirstPosEnd", first.ahead(8));
    script.CameraFirstPos = mission.point("CameraFirstPos", first.moved({-8, 10, -22}), first);

    // One generator with a fixed seed runs through all the heaps, so they differ from each other
    // but are the same in each game. Adding or reordering a draw changes every heap after it.
    Random random(6);
    Object& heaps = mission.object().addChild("Heaps");
    LeadsTheWay& guide = script.myBeacon->add<LeadsTheWay>();
    // The count comes from the script, so that both agree on it. Index 0 is boulders at 150, index
    // 1 logs at 205, index 2 boulders at 260, and then the pattern repeats.
    for (int index = 0; index < DemolitionHeli::groupCount; ++index) {
        guide.heaps.push_back(addHeap(heaps, upThePass(firstHeapAt + index * heapSpacing),
                                      index % 3 == 1 ? Rubble::logs : Rubble::boulders, random));
    }
    mission.endPad({.at = passLayBy, .armed = true});
}

}  // namespace

MissionDefinition landslide() {
    // 65 short of the first heap, 12 up and facing it.
    return {.start = upThePass(startAt).above(12).toward(upThePass(firstHeapAt)),
            .startsInAir = true,
            .topSpeed = 22,
            .camera = pursuitCamera,
            .build = build};
}

}  // namespace content
