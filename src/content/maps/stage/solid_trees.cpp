/*
 * Woodland sorts the trees into squares once, and joins simple solids into one mesh for whichever
 * square is asked for. On each step SolidTrees looks up the squares around the player and gives
 * each new one a collider, which it then leaves in place.
 */
#include "content/maps/stage/solid_trees.h"

#include "content/models/kit/solids.h"
#include "content/models/nature/trees.h"
#include "engine/physics/collider.h"

namespace content {
namespace {

constexpr float squareSide = 80;

// Further than the rotor reaches, and than the helicopter flies in a step.
constexpr float lookAhead = 20;

}  // namespace

Woodland::Woodland(const std::vector<Tree>& trees) {
    for (const Tree& tree : trees) trees_[squareAt(tree.foot)].push_back(tree);
    for (const SharedMesh& model : treeModels()) {
        const Bounds bounds = model->bounds();
        // A four-sided spindle, widest halfway up. A model 8 m deep and 10 m high gets a radius of
        // 2 m at a height of 5 m and a tip at 9 m. The order must stay that of treeModels(), since
        // tree.kind is the index.
        solids_.push_back(lathed(
            {{0.3f, 0}, {bounds.size().z / 4, bounds.high.y / 2}, {0, bounds.high.y * 0.9f}}, 4));
    }
}

Woodland::Square Woodland::squareAt(Vec3 point) {
    // Rounding centres the squares on multiples of the side: x from -40 to 40 falls in square 0,
    // and 50 / 80 = 0.625 in square 1.
    return {roundToInt(point.x / squareSide), roundToInt(point.z / squareSide)};
}

Mesh Woodland::solidsIn(Square square) const {
    Mesh mesh;
    if (const auto found = trees_.find(square); found != trees_.end()) {
        for (const Tree& tree : found->second)
            mesh.add(solids_[tree.kind], {.position = tree.foot, .scale = Vec3(tree.scale)});
    }
    return mesh;
}

void SolidTrees::onStep() {
    if (!player_) return;
    // Four corners are enough: they lie 40 m apart, less than a square's side, so no square
    // between them can be missed.
    for (const float x : {-lookAhead, lookAhead}) {
        for (const float z : {-lookAhead, lookAhead})
            makeSolid(Woodland::squareAt(player_->position() + Vec3(x, 0, z)));
    }
}

void SolidTrees::makeSolid(Woodland::Square square) {
    // Noted before the mesh is made, so that open land too is looked up only once.
    if (!solid_.insert(square).second) return;
    Mesh solids = woodland_->solidsIn(square);
    if (solids.triangleCount() > 0)
        object().addChild("Trees").add<Collider>({.shape = MeshShape{share(std::move(solids))}});
}

}  // namespace content
