// Each thing stands on the floor with its front toward -z.
#include "content/garage/workshop.h"

#include "content/helicopters/kit/rotor.h"
#include "content/models/kit/solids.h"
#include "content/palette.h"

namespace content {
namespace {

// `foot` is the middle of the underside, so a block is stacked by giving it the height at which
// the one below ends.
Shape block(Vec3 size, Vec3 foot, Color color) {
    return box(size).standing().at(foot).painted(color);
}

Shape drum(Color color) {
    // The two hoops at 0.4 and 0.8 are 0.02 wider than the barrel, which keeps them visible.
    return cylinder(0.42f, 1.2f).standing().painted(color) + cylinder(0.44f, 0.06f)
                                                                 .at({0, 0.4f, 0})
                                                                 .inRow(2, {0, 0.4f, 0})
                                                                 .painted(color.shaded(0.7f));
}

Shape drums() {
    // Three drums stand close together, and the fourth rests on them at 1.2, the height of a drum.
    return drum(palette::red) + drum(palette::blue).at({0.95f, 0, 0.1f}) +
           drum(palette::yellow).at({0.4f, 0, -0.8f}) + drum(palette::red).at({0.48f, 1.2f, 0.05f});
}

Shape crate(float side) {
    const float half = side / 2;
    // One side's battens: a diagonal, one upright and the top edge. The ring of four repeats them
    // round the crate, so each side borrows its second upright from its neighbour.
    const Shape battens = beam({-half, -half, -half}, {half, half, -half}, 0.12f) +
                          beam({half, -half, -half}, {half, half, -half}, 0.14f) +
                          beam({-half, half, -half}, {half, half, -half}, 0.14f);
    // The crate stays centred on the origin until the ring is made, since the ring turns about
    // that axis, and only then is it raised to the floor.
    return (box(Vec3(side)).painted(palette::ochre) + battens.inRing(4).painted(palette::wood))
        .at({0, half, 0});
}

Shape crates() {
    return crate(1.5f) + crate(1.2f).turned({0, 15, 0}).at({1.6f, 0, -0.2f}) +
           crate(1).turned({0, -20, 0}).at({0.1f, 1.5f, 0});
}

Shape toolChest() {
    // The body begins at 0.15 to leave room for the wheels, and ends at 1.45, where the black lid
    // begins.
    return block({1.6f, 1.3f, 0.8f}, {0, 0.15f, 0}, palette::red) +
           block({1.7f, 0.08f, 0.9f}, {0, 1.45f, 0}, palette::black) +
           block({1.3f, 0.06f, 0.06f}, {0, 0.4f, -0.42f}, palette::silver).inRow(4, {0, 0.28f, 0}) +
           block({0.15f, 0.15f, 0.7f}, {0.6f, 0, 0}, palette::rubber).withMirror();
}

Shape workbench() {
    // The handle ends at 2.5 and the head begins at 2.45, so the two overlap. The tools hang just
    // in front of the board behind them.
    const Shape tools = block({0.08f, 0.6f, 0.05f}, {-1.5f, 1.9f, 0.5f}, palette::gunmetal) +
                        block({0.26f, 0.14f, 0.05f}, {-1.5f, 2.45f, 0.48f}, palette::red);
    return block({4.2f, 0.14f, 1.2f}, {0, 1.1f, 0}, palette::wood) +
           block({1.1f, 1.1f, 1}, {1.45f, 0, 0}, palette::blue).withMirror() +
           block({4, 1.5f, 0.06f}, {0, 1.45f, 0.56f}, palette::cream) +
           tools.inRow(6, {0.6f, 0, 0}) +
           block({0.8f, 0.35f, 0.4f}, {-1.1f, 1.24f, -0.1f}, palette::orange);
}

Shape shelves() {
    constexpr Color goods[] = {palette::ochre, palette::white, palette::teal, palette::wood,
                               palette::red};
    Shape shape = block({0.12f, 3.2f, 1}, {2.4f, 0, 0}, palette::blue).withMirror() +
                  block({4.8f, 0.12f, 1}, {0, 0.2f, 0}, palette::orange).inRow(3, {0, 1.05f, 0});
    for (int item = 0; item < 12; ++item) {
        // Four goods to a shelf: the remainder gives the place along it, and the whole division
        // gives the shelf, so it must happen before the multiplication by 1.05. Item 6 stands at x
        // 0.55 on the second shelf, at height 1.37.
        const Vec3 foot(item % 4 * 1.1f - 1.65f, 0.32f + item / 4 * 1.05f, 0);
        // Remainders vary the goods without random numbers, so each build is the same. Item 6 is
        // 0.6 wide, 0.64 high and teal. The tallest is 0.76, which fits the 0.93 between two
        // boards.
        shape += block({0.6f + item % 3 * 0.15f, 0.4f + item * 7 % 4 * 0.12f, 0.7f}, foot,
                       goods[item * 2 % 5]);
    }
    return shape;
}

Shape lockers() {
    // Lockers 0.75 wide at steps of 0.8 leave a narrow gap, and the start at -1.2 centres the row
    // of four.
    return (block({0.75f, 2.3f, 0.6f}, {-1.2f, 0, 0}, palette::teal) +
            block({0.45f, 0.04f, 0.04f}, {-1.2f, 1.8f, -0.3f}, palette::navy)
                .inRow(3, {0, 0.12f, 0}))
        .inRow(4, {0.8f, 0, 0});
}

Shape tyres() {
    const Shape tyre = torus(0.42f, 0.19f, 12, 6).standing().painted(palette::rubber);
    return tyre.inRow(4, {0, 0.36f, 0}) + tyre.at({1.3f, 0, -0.2f}).inRow(2, {0, 0.36f, 0});
}

Shape spareBlades() {
    // A rotor with a single blade supplies the shape. It is shifted by -3 so that its length of
    // 5.5 lies across both posts.
    const Shape blade = Rotor{.radius = 5.5f, .blades = 1, .chord = 0.4f}
                            .bladeSet()
                            .turned({0, 90, 90})
                            .at({-3, 0.8f, 0});
    return blade.inRow(3, {0, 0.7f, 0}) +
           block({0.14f, 2.8f, 0.4f}, {1.4f, 0, 0.25f}, palette::yellow).withMirror();
}

Shape trafficCones() {
    return (cone(0.22f, 0.04f, 0.75f, 8).standing().painted(palette::orange) +
            cone(0.16f, 0.12f, 0.16f, 8).at({0, 0.4f, 0}).painted(palette::white) +
            block({0.55f, 0.05f, 0.55f}, {}, palette::black))
        .inRow(3, {1.2f, 0, 0.2f});
}

}  // namespace

Shape workshop(float halfSide) {
    Shape shape;
    // Each thing is placed as if against the +z wall, 1.4 in from it, and then turned about the
    // middle of the room. With a half side of 20 that is z 18.6. The order matters: turned first,
    // it would only spin on the spot. Fronts face -z, so after the turn they look into the room.
    const auto furnish = [&](float wallHeading,
                             std::initializer_list<std::pair<float, Shape>> things) {
        for (const auto& [x, thing] : things)
            shape += thing.at({x, 0, halfSide - 1.4f}).turned({0, wallHeading, 0});
    };
    // The x values are fixed and do not follow `halfSide`, so a much smaller room would need new
    // ones. On this wall the middle is left free for the door.
    furnish(0, {{-17, crates()}, {-10, trafficCones()}, {13.5f, drums()}, {17, tyres()}});
    furnish(90, {{-16, lockers()},
                 {-8, workbench()},
                 {-2, toolChest()},
                 {1, drums()},
                 {8, shelves()},
                 {15, crates()}});
    furnish(180, {{-16, shelves()},
                  {-9, tyres()},
                  {0, workbench()},
                  {6.5f, toolChest()},
                  {9, drums()},
                  {16, spareBlades()}});
    furnish(270, {{-16, drums()},
                  {-8, spareBlades()},
                  {-1, crates()},
                  {8, lockers()},
                  {14, toolChest()},
                  {16.5f, tyres()}});
    return shape;
}

}  // namespace content
