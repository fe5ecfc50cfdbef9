// The airstrip, where the player starts.
#include "content/maps/canyon/making.h"
#include "content/maps/scenery/furnishings.h"
#include "content/models/buildings/airfield.h"
#include "content/models/buildings/roadside.h"
#include "content/models/desert/frontier_buildings.h"

namespace content::canyon {
namespace {

using namespace palette;
using namespace places;

constexpr Color paving = lerp(concrete, cream, 0.25f);

// The markings are laid out round the runway's middle with z along it, and placed in one go at the
// end.
void addRunway(Scenery& scenery) {
    constexpr float dashPitch = 24;
    constexpr int dashes = 16;
    const Vec2 half = runwaySize / 2.0f;
    scenery.pave({{runway, runwaySize + 26.0f}, dust.withAlpha(0.7f), 10});
    scenery.pave({{runway, runwaySize + 1.0f}, lerp(asphalt, steel, 0.3f)});
    // Four stripes, at x = 2.4, 5.2, 8 and 10.8, and their mirror images. They are 20 long with
    // their middle 15 from the runway's end, so they start 5 in from it.
    const Shape threshold =
        sheet({1.5f, 20}).inRow(4, {2.8f, 0, 0}).at({2.4f, 0, half.y - 15}).withMirror();
    const Shape aimingMarks = sheet({3, 22}).at({7, 0, half.y - 85}).withMirror();
    const Shape edge = sheet({0.5f, runwaySize.y}).at({half.x - 1, 0, 0});
    // The half turn of the ring copies the marks to the far end and the edge line to the other
    // side. The centre line stays out of the ring, as it would be laid twice: its 16 dashes
    // already run evenly from -180 to 180.
    scenery.mark(
        (threshold + aimingMarks + edge).inRing(2) + sheet({0.8f, 12})
                                                         .inRow(dashes, {0, 0, dashPitch})
                                                         .at({0, 0, -dashPitch * (dashes - 1) / 2}),
        runway);
    const Shape lamp = column(0.3f, 0.2f, 0.7f, yellow, 4);
    // Each step adds a pair of lamps, 2 outside the runway's edges. The far end gets its pair if
    // the length is a multiple of 50.
    for (float along = -half.y; along <= half.y; along += 50)
        scenery.add({.clutter = lamp.at({half.x + 2, 0, 0}).withMirror()}, runway.ahead(along));
}

void addApron(Scenery& scenery) {
    const Plot slabs(apron, {132, 165});
    scenery.pave({slabs.grown(14), dust.withAlpha(0.6f), 16});
    scenery.pave({slabs, paving});
    markSlabs(scenery, slabs);
    // Two links from the apron toward its east. Their paving starts at 79 - 13.5 = 65.5, just
    // inside the slabs' edge at 66, so no strip of ground shows between them.
    for (const float north : {-55, 30}) {
        scenery.pave({{apron.shifted({79, 0, north}), {27, 14}}, paving});
        scenery.mark(sheet({62, 0.4f}).painted(yellow), apron.shifted({60, 0, north}));
    }
    markHelipad(scenery, start, teal);
    markHelipad(scenery, visitorsPad, brick);
    addHangar(scenery, hangarSpot, brick);
    // The planes stand 19 apart, at -32, -13 and 6.
    float north = -32;
    for (const Color paint : {red, yellow, blue}) {
        scenery.add({.trim = lightPlane(paint)}, apron.shifted({48, 0, north}).headed(250));
        north += 19;
    }
}

}  // namespace

// Buildings, tanks and the car park stand beyond the slabs, which end at 82.5 north and south. The
// land is levelled for 125 each way, in terraces(), so whatever is moved or added here should stay
// within that.
void addAirstrip(Scenery& scenery) {
    addRunway(scenery);
    addApron(scenery);
    scenery.add(controlTower(teal), apron.shifted({-18, 0, 98}));
    scenery.add(adobeHouse({24, 8, 12}, scenery.random), apron.shifted({25, 0, -94}));
    addCarPark(scenery, apron.shifted({25, 0, -114}), 6);
    for (const float north : {92, 104})
        scenery.add(fuelTank(4.5f, 7, orange), apron.shifted({56, 0, north}));
    scenery.add({.trim = parkedLorry(red, silver)}, apron.shifted({55, 0, 68}));
    addOnPole(scenery, start.moved({-22, 0, 44}), 7, windsock());
    scenery.addTrack(
        {apron.shifted({25, 0, -120}), {255, 0, -70}, {330, 0, -105}, roads().nearest({420, -90})},
        7, dust);
    scenery.addFence(
        {runway.moved({40, 0, -270}), runway.moved({40, 0, 270}), runway.moved({-40, 0, 270})},
        railFence, white);
    for (const float east : {-4, 6, 44, 54})
        scenery.plant(TreeKind::palm, apron.shifted({east, 0, -92}).spot());
    // Goes through the whole map's pads, not those near the airstrip alone, so a pad added to the
    // layout gets its dust without a change here.
    for (const PadSite& pad : map().pads)
        scenery.patches.push_back({{pad.place, 24}, dust.withAlpha(0.7f), 8});
}

}  // namespace content::canyon
