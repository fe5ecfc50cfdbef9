/*
 * Builds the large works of the desert: a dam with its spillway, an arch bridge, pumps, a
 * headframe, solar panels and an irrigation boom. The dam and the bridge hang down from height 0,
 * where their crest and deck are. A single formula, onDamFace, gives the dam's dry side, so the
 * wall, the spillway and the powerhouses follow the same curve. The pumpjack is a fixed Prop with
 * separate moving Shapes, which fit together only while they share the same rod spacing, shaft,
 * pivot and beam end.
 */
#include "content/models/desert/desert_works.h"

#include "content/models/buildings/city_buildings.h"
#include "content/models/buildings/houses.h"

namespace content {
namespace {

using namespace palette;

constexpr Color damConcrete = lerp(concrete, cream, 0.3f).shaded(0.95f);

// Of a pumpjack: the rod that goes down the well, and how far apart the crank's two arms are.
constexpr float pumpjackRod = 5.6f;
constexpr float crankArmsApart = 1.9f, rodsApart = 2.5f;

// A point of the dam's dry face. It flares toward its foot, and curves round toward both banks.
Vec3 onDamFace(float x, float depth) {
    // Depth counts downward from the crest. At depth 0 both added terms vanish, so the top edge is
    // straight and meets the crest. At x = 34 and depth 25 the flare adds 4.875 and the curve 4,
    // which puts the face 8.875 out from the crest's edge.
    return {x, -depth,
            -damCrestWidth / 2 - depth * (0.12f + 0.003f * depth) -
                square(x / 17) * std::min(depth / 25, 1.0f)};
}

Shape damFace(float length, float height) {
    constexpr int blocks = 20, lifts = 6;
    Shape wall;
    for (int block = 0; block < blocks; ++block) {
        const float left = length * (1.0f * block / blocks - 0.5f), right = left + length / blocks;
        for (int lift = 0; lift < lifts; ++lift) {
            const float top = height * lift / lifts, bottom = top + height / lifts;
            // Neighbouring blocks differ in shade, and lower lifts are darker. An odd block in the
            // lowest lift gets 1 - 0.035 - 0.03 - 0.075 = 0.86.
            const float stain = 1 - 0.035f * (block % 2) - 0.03f * (lift % 2) - 0.015f * lift;
            // Two triangles for each block, since its four corners on the curved face need not lie
            // in one plane.
            wall +=
                (face({onDamFace(left, bottom), onDamFace(left, top), onDamFace(right, top)}) +
                 face({onDamFace(left, bottom), onDamFace(right, top), onDamFace(right, bottom)}))
                    .painted(damConcrete.shaded(stain));
        }
    }
    return wall;
}

// Height 0 is level with the dam's crest, and the shaft goes 34 down into the water. The walkway
// runs from 4 to 22 behind the tower's middle, so with the tower 30 out from the dam it ends 8
// from the crest's centre line.
Prop intakeTower() {
    constexpr float depth = 34;
    const Plan plan = chamfered({11, 11}, 3);
    return {.walls = wallsOn(plan, 0, 2 * storeyHeight, {Facade::sash, cream}),
            .body = wallsOn(plan, -depth, 0, {Facade::plain, damConcrete}) +
                    column(7.2f, 0, 4, teal, 8).at({0, 2 * storeyHeight, 0}) +
                    box({4, 1, 18}).at({0, -0.6f, -13}).painted(damConcrete)};
}

Prop powerhouse() {
    return flatRoofed(rectangle({26, 26}), 0, 22, {Facade::sash, damConcrete}, teal);
}

// A slice of a thick disc, out along -z from a crank's shaft.
Shape counterweight() {
    constexpr float inside = 0.55f, outside = 1.45f, spread = 40, thickness = 0.5f;
    constexpr int steps = 4;
    std::vector<Vec2> slice;
    // Inner points go in at the front and outer ones at the back. The outline so runs back along
    // the inner arc and out along the outer one, a closed loop of 10 points that does not cross
    // itself.
    for (int step = 0; step <= steps; ++step) {
        const float angle = toRadians(lerp(-spread, spread, 1.0f * step / steps));
        const Vec2 along(std::cos(angle), std::sin(angle));
        slice.insert(slice.begin(), along * inside);
        slice.push_back(along * outside);
    }
    return extruded(slice, thickness).turned({0, 90, 0});
}

}  // namespace

Prop dam(float length, float height) {
    constexpr float wetDepth = 45;
    Prop prop{
        .body = damFace(length, height) +
                block({length, wetDepth, damCrestWidth}, concrete).at({0, -wetDepth, 0}) +
                block({length, 1.1f, 0.6f}, white).at({0, 0, damCrestWidth / 2 - 0.3f}).inRing(2)};
    // The side walls follow the same points as the spillway itself, moved aside by half its width
    // and 1 more, so a change to its line moves both.
    const std::vector<Vec3> chute = spillwayOf(height);
    for (const float side : {-1, 1}) {
        const Vec3 aside(side * (spillwayWidth / 2 + 1), 0, 0);
        for (std::size_t i = 1; i < chute.size(); ++i)
            prop.body += beam(chute[i - 1] + aside, chute[i] + aside, 2.4f).painted(white);
        prop += intakeTower().at({side * 42, 0, 30});
        prop += powerhouse().at(onDamFace(side * 28, height) - worldForward * 4.0f);
    }
    // Reaches from 6 to 1 below the crest, which covers the head of the spillway at 5.
    prop.body += block({spillwayWidth + 6, 5, 5}, teal).at({0, -6, -damCrestWidth / 2 - 2.5f});
    return prop;
}

std::vector<Vec3> spillwayOf(float damHeight) {
    constexpr int steps = 6;
    std::vector<Vec3> line;
    // From 5 below the crest to the foot, along the middle of the dam. A height of 65 gives depths
    // of 5, 15, 25 and so on to 65.
    for (int step = 0; step <= steps; ++step)
        line.push_back(onDamFace(0, lerp(5, damHeight, 1.0f * step / steps)) - worldForward * 1.2f);
    return line;
}

Prop deckArchBridge(const BridgeSize& size, Color paint) {
    constexpr int panels = 12;
    constexpr float deck = 2, crown = 5;
    const float side = size.width / 2 - 1;
    // Joints run from one bank to the other as along goes from -1 to 1, and the square makes the
    // arch a parabola. With a drop of 45, joint 6 lies 5 below the deck's top, joint 3 lies 15
    // below and both ends 45.
    const auto archAt = [&](int joint) {
        const float along = 2.0f * joint / panels - 1;
        return Vec3(side, -lerp(crown, size.drop, along * along), along * size.span / 2);
    };
    const auto deckOver = [](Vec3 point) { return Vec3(point.x, -deck, point.z); };
    Prop prop{.body = box({size.width, deck, size.length}).at({0, -deck / 2, 0}).painted(concrete) +
                      box({0.6f, 3.4f, size.length})
                          .at({size.width / 2, -0.7f, 0})
                          .withMirror()
                          .painted(paint)};
    for (int joint = 1; joint <= panels; ++joint) {
        const Vec3 last = archAt(joint - 1), next = archAt(joint);
        prop.body += (beam(last, next, 2.6f) + strut(next, deckOver(next), 1.2f))
                         .withMirror()
                         .painted(paint);
        // Of the panel's two joints, brace is the one nearer the bank and other the one nearer the
        // middle. The diagonals so lean inward on both halves, as a mirror image about the crown.
        const Vec3 brace = joint <= panels / 2 ? last : next, other = last + next - brace;
        prop.trim +=
            (strut(deckOver(brace), other, 0.7f) + strut(last, next * Vec3(-1, 1, 1), 0.6f))
                .withMirror()
                .painted(paint);
    }
    return prop;
}

Prop windpumpTower() {
    const Shape vane =
        face({{0, -0.3f, -1.8f}, {0, 0.3f, -1.8f}, {0, 1.2f, -4.6f}, {0, -1.2f, -4.6f}}).twoSided();
    return {.body = lattice(4, 0.5f, windpumpHub.y + 0.5f, 4, 0.26f).at({0, -1, 0}).painted(steel),
            .trim = (vane.painted(red) +
                     strut({0, 0, -2}, {0, 0, windpumpHub.z}, 0.3f).painted(gunmetal))
                        .at({0, windpumpHub.y, 0})};
}

Shape windpumpWheel() {
    // The outer corners lie 0.15 above and below the wheel's plane and the inner ones in it, which
    // twists the blade toward its tip.
    const Shape blade =
        face({{-0.12f, 0, 0.7f}, {-0.5f, 0.15f, 3.3f}, {0.5f, -0.15f, 3.3f}, {0.12f, 0, 0.7f}})
            .twoSided();
    return (blade.inRing(14).painted(white) + cylinder(0.75f, 0.4f, 6).painted(red))
        .turned({90, 0, 0});
}

Prop stockTank() {
    // The wall is two-sided because its inside shows above the water, which stands 0.3 below the
    // rim.
    return {.trim = lathed({{4, -1}, {4, 1.3f}}, 10).twoSided().painted(silver) +
                    disc(4, 10).at({0, 1, 0}).painted(lerp(deepWater, shallowWater, 0.6f))};
}

Prop pumpjack() {
    constexpr float rodTop = 5.4f;
    constexpr Vec3 gearbox{1.2f, 1.5f, 1.9f};
    // A block stands on its foot, so this lies half the gearbox's height below the shaft to centre
    // it there.
    const Vec3 gearboxFoot = pumpjackShaft - Vec3(0, gearbox.y / 2, 0);
    // All that the crank sweeps, and the rods above it.
    const Vec3 crankRoom(rodsApart + 0.4f, pumpjackBeamEnd.y + 0.4f, 4);
    // The beam and crank are not part of this Prop, so the hull fills the room they move in and is
    // solid wherever they happen to be.
    return {.trim = block({3, 1.4f, 12}, concrete).at({0, -1, 0}) +
                    lattice(2.6f, 0.5f, pumpjackPivot.y - 0.2f, 1, 0.3f).painted(gunmetal) +
                    block(gearbox, gunmetal).at(gearboxFoot) +
                    block({0.8f, gearboxFoot.y, 1.4f}, gunmetal).at({0, 0, pumpjackShaft.z}),
            .clutter = (cylinder(0.3f, 1.2f, 6).at({0, 0.6f, pumpjackRod}) +
                        strut({0, 0, pumpjackRod}, {0, rodTop, pumpjackRod}, 0.15f))
                           .painted(black),
            .hull = block({1, 10, 12}, white) +  // where the beam nods
                    block(crankRoom, white).at({0, 0, pumpjackShaft.z})};
}

Shape pumpjackBeam(Color paint) {
    constexpr float restingTilt = -12;
    const Shape walkingBeam = box({0.6f, 0.8f, 10}).painted(paint) +
                              box({0.8f, 3, 1.3f}).at({0, -0.3f, 5.2f}).painted(red);
    // Measured from the pivot, which is the beam's origin. The crossbar and the rod are placed
    // where they belong at rest, so they are left out of the resting tilt that the beam gets.
    const Vec3 rearEnd = pumpjackBeamEnd - pumpjackPivot;
    const Shape crossbar = box({rodsApart + 0.3f, 0.35f, 0.5f}).at(rearEnd);
    return walkingBeam.turned({restingTilt, 0, 0}) +
           (crossbar + strut({0, -0.6f, pumpjackRod}, {0, -2.8f, pumpjackRod}, 0.1f))
               .painted(black);
}

// Each arm carries a counterweight on the far side of the shaft from the pin.
Shape pumpjackCrank(float pinRadius, Color weights) {
    constexpr float reach = 1.1f, beyondPin = 0.15f;
    const float tip = pinRadius + beyondPin;
    // Runs from 1.1 behind the shaft to 0.15 past the pin. For a pin radius of 1 that is a length
    // of 2.25, centred at 0.025.
    const Shape arm = box({0.3f, 0.5f, tip + reach}).at({0, 0, (tip - reach) / 2});
    // From the middle of the arm to 0.15 past the middle of the rod: 1.25 - 0.95 + 0.15 = 0.45.
    const float pinLength = rodsApart / 2 - crankArmsApart / 2 + 0.15f;
    const Shape pin =
        cylinder(0.16f, pinLength, 6).turned({0, 0, 90}).at({pinLength / 2, 0, pinRadius});
    return (arm.painted(gunmetal) + counterweight().painted(weights) + pin.painted(black))
               .at({crankArmsApart / 2, 0, 0})
               .withMirror() +
           cylinder(0.25f, crankArmsApart, 6).turned({0, 0, 90}).painted(black);
}

Shape pumpjackRods(float length) {
    return strut({rodsApart / 2, 0, 0}, {rodsApart / 2, length, 0}, 0.25f)
        .withMirror()
        .painted(black);
}

Prop headframe() {
    const float top = headframeHub.y - 3;
    Prop prop = gabled({16, 9, 11}, 3, {Facade::ribbed, rust}, silver).at({27, 0, 0});
    prop.body += (lattice(9, 5, top, 4, 0.7f) +
                  strut({2.5f, top, 2.5f}, {18, 0, 2.5f}, 0.8f).inRow(2, {0, 0, -5}) +
                  box({7, 0.6f, 7}).at({0, top, 0}))
                     .painted(red.shaded(0.8f));
    // The rope leaves about 2.8 from the hub, on the wheel's rim, and ends 2 below the building's
    // ridge, out of sight under its roof.
    prop.clutter += strut(headframeHub + Vec3(1, 2.6f, 0), {24, 7, 0}, 0.18f).painted(black);
    return prop;
}

Shape headframeWheel() {
    return (torus(2.7f, 0.3f, 12, 3) + strut({0, 0, -2.7f}, {0, 0, 2.7f}, 0.25f).inRing(3))
        .turned({90, 0, 0})
        .painted(gunmetal);
}

Prop solarRow(float length) {
    // The panel climbs from 0.8 at the front of its slope to 3.4 at the back. The posts stop at 3,
    // just under it, as it is 3.14 high where they stand. A row of 21 m has them 5 apart, from -10
    // to 10.
    return {.walls = panel({-length / 2, 0.8f, -2.5f}, {length / 2, 0.8f, -2.5f}, {0, 2.6f, 5},
                           {Facade::curtain, Color::hex(0x4a6fc4)})
                         .twoSided(),
            .clutter = strut({0, -0.5f, 2}, {0, 3, 2}, 0.3f)
                           .inRow(5, {length / 4.2f, 0, 0})
                           .at({-length / 2.1f, 0, 0})
                           .painted(silver)};
}

Prop irrigationBoom(float length) {
    constexpr int legs = 4;
    constexpr float height = 4;
    // Mirrored into an A with its feet 2 to either side. Four spans need five of these: a boom of
    // 40 has them at 0, 10, 20, 30 and 40.
    const Shape leg = strut({2, -0.5f, 0}, {0, height, 0}, 0.3f).withMirror();
    return {.trim = (strut({0, height, 0}, {0, height, length}, 0.5f) +
                     leg.inRow(legs + 1, {0, 0, length / legs}))
                        .painted(white)};
}

}  // namespace content
