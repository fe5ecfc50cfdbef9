/*
 * Fills draw queues with small meshes and checks what comes back: which additions are joined into
 * one draw, in what order the draws stand, and which parts of a mesh are taken for a view. Draws
 * added whole go through add and then sort, after which draws() holds the result, and joined
 * meshes lie in scratch(). Parts go through addSeenParts, which leaves the indices it took in
 * picked(), readable without a sort. Materials and meshes are passed by address and compared by
 * address, so they are declared before the queue and outlive it.
 */
#include "engine/render/draw_queue.h"

#include <gmock/gmock.h>

#include "tests/support/near.h"

using namespace engine;
using testing::SizeIs;

namespace {

// One triangle, its corners anticlockwise seen from +z.
SharedMesh triangle() {
    Mesh mesh;
    mesh.vertices = {{.position = {0, 0, 0}}, {.position = {1, 0, 0}}, {.position = {0, 1, 0}}};
    mesh.indices = {0, 1, 2};
    return share(mesh);
}

// Takes the normal from the winding of the indices and not from the vertices' own normals, so a
// triangle turned inside out shows. For the plain triangle it is (1, 0, 0) cross (0, 1, 0), which
// is (0, 0, 1).
Vec3 normalOf(const Mesh& mesh, std::size_t firstIndex) {
    const auto at = [&](std::size_t corner) {
        return mesh.vertices[mesh.indices[firstIndex + corner]].position;
    };
    return unit(cross(at(1) - at(0), at(2) - at(0)));
}

}  // namespace

TEST(DrawQueue, SmallNeighboursOfOneMaterialBecomeOneDrawInTheWorld) {
    const Material paint, glass{.blending = Blending::alpha};
    const SharedMesh small = triangle();
    DrawQueue queue;
    queue.add({.material = &paint,
               .distance = 1,
               .mesh = &small,
               .ownToWorld = Pose{.position = {10, 0, 0}}.matrix()});
    // The scale of -1 mirrors the triangle in x, which turns its winding round unless the join
    // makes up for it.
    queue.add({.material = &paint,
               .distance = 2,
               .mesh = &small,
               .ownToWorld = Pose{.position = {20, 0, 0}, .scale = {-1, 1, 1}}.matrix()});
    queue.add({.material = &glass, .distance = 3, .mesh = &small});
    queue.sort();

    ASSERT_THAT(queue.draws(), SizeIs(2));
    const Draw& joined = queue.draws()[0];
    // A joined draw belongs to no single mesh: its pointer is null and its six indices, three for
    // each triangle, refer to the scratch mesh.
    EXPECT_EQ(joined.mesh, nullptr);
    EXPECT_EQ(joined.indexCount, 6U);
    const Mesh& scratch = queue.scratch();
    EXPECT_THAT(scratch.vertices[1].position, isNear({11, 0, 0}));
    // Vertices 3 to 5 are the second copy's. Its corner 1 stood at x = 1, so mirrored and moved it
    // comes to 20 - 1 = 19.
    EXPECT_THAT(scratch.vertices[4].position, isNear({19, 0, 0}));
    // The mirrored copy still faces +z, as the renderer would have drawn it.
    EXPECT_THAT(normalOf(scratch, 0), isNear({0, 0, 1}));
    // With the winding left as it was, the mirrored corners would give (-1, 0, 0) cross (0, 1, 0),
    // which faces -z.
    EXPECT_THAT(normalOf(scratch, 3), isNear({0, 0, 1}));
    // The glass has no neighbour of its own material, so its draw keeps pointing at the caller's
    // mesh.
    EXPECT_EQ(queue.draws()[1].mesh, &small);
}

TEST(DrawQueue, WhatComesBetweenOrIsLargeIsDrawnOnItsOwn) {
    const Material paint, matt, glass{.blending = Blending::alpha},
        tint{.blending = Blending::alpha};
    const SharedMesh small = triangle();
    Mesh many;
    // Thirty triangles in one mesh are too many to be worth joining, so two neighbours of one
    // material still stay two draws.
    for (int copy = 0; copy < 30; ++copy) many.add(*small, Pose{.position = {0, 0, 0.1f * copy}});
    const SharedMesh large = share(many);
    DrawQueue queue;
    // The distances are left equal, so only the order of adding tells the three blended draws
    // apart. Were the two glass ones brought together past the tint, they would join and four
    // draws would be left.
    for (const auto& [material, mesh] : {std::pair{&glass, &small},
                                         {&tint, &small},
                                         {&glass, &small},
                                         {&paint, &large},
                                         {&paint, &large}})
        queue.add({.material = material, .mesh = mesh});
    queue.sort();
    EXPECT_THAT(queue.draws(), SizeIs(5));
    EXPECT_TRUE(queue.scratch().indices.empty());
}

TEST(DrawQueue, DrawsGoFromWhatComesFirstThroughTheSolidsAndTheGroundToTheSky) {
    // The terrain order is used twice: the first is also added with drawnFirst, which puts it
    // before the solids, while the ground without it comes after them. Near and far are plain
    // solids that differ only in address and distance.
    const Material first{.order = drawOrder::terrain}, near, cutOut{.blending = Blending::cutOut},
        far, ground{.order = drawOrder::terrain}, sky{.shading = Shading::sky},
        water{.shading = Shading::water}, glass{.blending = Blending::alpha};
    const SharedMesh small = triangle();
    DrawQueue queue;
    const std::pair<const Material*, float> shuffled[] = {{&glass, 5}, {&sky, 1000}, {&ground, 0},
                                                          {&far, 500}, {&water, 50}, {&cutOut, 20},
                                                          {&first, 0}, {&near, 10}};
    for (const auto& [material, distance] : shuffled)
        queue.add({.material = material,
                   .distance = distance,
                   .mesh = &small,
                   .drawnFirst = material == &first});
    queue.sort();
    // Among the solids the nearer comes first, at 10, 20 and 500, cut-outs included. The order
    // outranks the distance: the ground at 0 still follows the solid at 500. Eight materials mean
    // that nothing can join.
    const Material* const expected[] = {&first,  &near, &cutOut, &far,
                                        &ground, &sky,  &water,  &glass};
    ASSERT_THAT(queue.draws(), SizeIs(std::size(expected)));
    for (std::size_t draw = 0; draw < std::size(expected); ++draw)
        EXPECT_EQ(queue.draws()[draw].material, expected[draw]) << draw;
}

// Solid things of one order may be drawn in any order, so what lies between them does not part
// them.
TEST(DrawQueue, SmallSolidsOfAKindJoinAcrossOthersOfTheirOrder) {
    const Material paint, matt;
    const SharedMesh small = triangle();
    DrawQueue queue;
    const struct {
        const Material* material;
        float distance;
    } draws[] = {{&paint, 1}, {&matt, 2}, {&paint, 3}, {&paint, 150}, {&matt, 160}, {&paint, 170}};
    for (const auto& [material, distance] : draws)
        queue.add({.material = material, .distance = distance, .mesh = &small});
    queue.sort();
    ASSERT_THAT(queue.draws(), SizeIs(4));
    // The paint at 1 and 3 joins into 6 indices across the matt at 2, and the paint at 150 and 170
    // across the matt at 160. The near pair does not join the far one, since near and far solids
    // have different orders.
    const std::pair<const Material*, std::size_t> expected[] = {
        {&paint, 6}, {&matt, 3}, {&paint, 6}, {&matt, 3}};
    for (std::size_t draw = 0; draw < std::size(expected); ++draw) {
        EXPECT_EQ(queue.draws()[draw].material, expected[draw].first) << draw;
        EXPECT_EQ(queue.draws()[draw].indexCount, expected[draw].second) << draw;
    }
}

// Two triangles, ten metres to each side of the origin, one part each.
TEST(DrawQueue, OfAMeshInPartsOnlyThoseInViewArePicked) {
    Mesh mesh;
    // The left triangle is added first and so has indices 0 to 2, the right one 3 to 5. The cases
    // below name the parts by these numbers.
    for (const float x : {-10.0f, 10.0f}) mesh.add(*triangle(), Pose{.position = {x, 0, 0}});
    mesh.sortIntoParts(5);
    const SharedMesh parted = share(mesh);
    const Material paint;
    const struct {
        Vec3 eye;
        float heading;
        Pose pose;
        std::vector<std::uint32_t> picked;
    } cases[] = {
        {{-10, 0, -5}, 0, {}, {0, 1, 2}},
        {{10, 0, -5}, 0, {}, {3, 4, 5}},
        {{0, 0, -50}, 0, {}, {0, 1, 2, 3, 4, 5}},
        {{5, 0, -60}, 0, {}, {3, 4, 5, 0, 1, 2}},  // the nearest first
        {{0, 0, -5}, 180, {}, {}},
        {{30, 0, -5}, 0, {.position = {20, 0, 0}}, {3, 4, 5}},
    };
    // From five metres in front of one triangle the other lies twenty metres aside, out of view;
    // from fifty metres both fit. In the last case the pose moves the right triangle from 10 to
    // 30, where the eye is, yet the indices picked are still the mesh's own.
    for (const auto& [eye, heading, pose, picked] : cases) {
        const View view{{eye, fromHeading(heading)}, {.fieldOfView = 40}, {100, 100}};
        DrawQueue queue;
        queue.addSeenParts({.material = &paint, .mesh = &parted, .ownToWorld = pose.matrix()}, pose,
                           view);
        EXPECT_EQ(queue.picked(), picked) << eye.x;
        ASSERT_THAT(queue.draws(), SizeIs(picked.empty() ? 0 : 1)) << eye.x;
        // Where nothing is in view no draw is queued, so there is no first draw to look at.
        if (picked.empty()) continue;
        EXPECT_TRUE(queue.draws()[0].picked);
        EXPECT_EQ(queue.draws()[0].indexCount, picked.size());
    }

    // Blended parts keep the mesh's order, which decides what lies over what.
    const Material glass{.blending = Blending::alpha};
    DrawQueue queue;
    // The eye is that of the fourth case above, where the solid paint took the nearer 3, 4, 5
    // first.
    queue.addSeenParts({.material = &glass, .mesh = &parted}, {},
                       {{{5, 0, -60}, fromHeading(0)}, {.fieldOfView = 40}, {100, 100}});
    EXPECT_EQ(queue.picked(), (std::vector<std::uint32_t>{0, 1, 2, 3, 4, 5}));
}

// Four triangles straight ahead of the eye, one part each; the last two among the far solids, and
// apart where the spot does not reach the last.
TEST(DrawQueue, PartsAreTakenWithinTheirSpanAndSplitIntoNearAndFarSolids) {
    Mesh mesh;
    for (const float z : {10.0f, 50.0f, 150.0f, 300.0f})
        mesh.add(*triangle(), Pose{.position = {0, 0, z}});
    mesh.sortIntoParts(5);
    const SharedMesh parted = share(mesh);
    const Material paint, glass{.blending = Blending::alpha};
    const View view{{}, {.fieldOfView = 40}, {100, 100}};
    // The parts lie at 10, 50, 150 and 300, with three indices each. A span of 20 to 200 leaves 50
    // and 150, one near and one far. A spot reaching 200 parts 150 from 300, but one reaching 60
    // leaves both far parts beyond it and so together. The glass stays one draw of 12 in any case,
    // since splitting is for solids.
    const struct {
        const Material* material;
        Span within;
        float spotReach;
        std::vector<std::size_t> indexCounts;
        std::vector<int> orders;
    } cases[] = {
        {&paint, {}, INFINITY, {6, 6}, {drawOrder::solid, drawOrder::farSolid}},
        {&paint, {20, 200}, INFINITY, {3, 3}, {drawOrder::solid, drawOrder::farSolid}},
        {&paint, {0, 40}, INFINITY, {3}, {drawOrder::solid}},
        {&paint, {100, INFINITY}, INFINITY, {6}, {drawOrder::farSolid}},
        {&paint, {}, 200, {6, 3, 3}, {drawOrder::solid, drawOrder::farSolid, drawOrder::farSolid}},
        {&paint, {}, 60, {6, 6}, {drawOrder::solid, drawOrder::farSolid}},
        {&glass, {}, 200, {12}, {drawOrder::transparent}},
    };
    for (const auto& [material, within, spotReach, indexCounts, orders] : cases) {
        SCOPED_TRACE(testing::Message() << within.from << " " << spotReach);
        DrawQueue queue;
        // The reach has to be known before the parts are added, because the far solids are split
        // as they are taken.
        queue.setSpotReach(spotReach);
        queue.addSeenParts({.material = material, .mesh = &parted}, {}, view, within);
        ASSERT_EQ(queue.draws().size(), indexCounts.size());
        for (std::size_t draw = 0; draw < indexCounts.size(); ++draw) {
            EXPECT_EQ(queue.draws()[draw].indexCount, indexCounts[draw]);
            EXPECT_EQ(queue.draws()[draw].order(), orders[draw]);
        }
        // The glass is left out, as its single draw holds parts on both sides of the reach.
        if (material == &paint && spotReach < INFINITY) {
            EXPECT_GE(queue.draws().back().distance, spotReach) << "the far draw beyond it";
        }
    }
}
