/*
 * Builds heaps of boulders or logs that stand as one drawn shape and fall apart into separate
 * pieces. Each piece is added twice: its shape is merged into the heap's single mesh, and a hidden
 * copy hangs under its own body. When the group is marked dead, a cue swaps the one for the
 * others, sets off a blast and leaves the pieces to shrink away. The target is one large trigger
 * on the heap, apart from the solid boxes of the pieces.
 */
#include "content/missions/pursuits/kit/heaps.h"

#include "content/missions/pursuits/kit/cues.h"
#include "content/missions/pursuits/kit/rocket_pod.h"
#include "content/models/kit/solids.h"
#include "content/models/nature/rocks.h"
#include "content/palette.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/clock.h"
#include "game/core/state/layers.h"

namespace content {
namespace {

// Much larger than the heap: a near miss counts.
constexpr Vec3 targetSize{17, 11, 9};

// A piece that has been blown away lies about for a moment, and then shrinks to nothing.
class Crumbles : public Component {
public:
    // Runs only while "Looks" is active, so the age counts from the burst and not from the
    // building of the heap. At an age of 4 the step is half done and the scale is 0.525; after 4.5
    // the parent is switched off, which takes the body and collider along with the picture.
    void onFrame() override {
        constexpr float begins = 3.5f, ends = 4.5f;
        age_ += frameTime();
        object().setLocalScale(Vec3(lerp(1, 0.05f, smoothStep(begins, ends, age_))));
        if (age_ > ends) object().parent()->setActive(false);
    }

private:
    float age_ = 0;
};

// One material serves all heaps and pieces, so a change to it would show on every one of them.
Model modelOf(Shape shape) {
    static const SharedMaterial matt = makeMaterial();
    return {.surfaces = {{share(std::move(shape)), matt}}};
}

// While it stands, a heap is drawn as one shape, and its pieces are not shown.
struct Heap {
    Object& object;
    Shape whole;
};

// Counted as a vehicle, it is something that traffic stops for.
void addPiece(Heap& heap, const Pose& pose, Shape shape, Vec3 solidSize) {
    Object& piece = heap.object.addChild("Piece", pose);
    piece.layer = layers::missionVehicle;
    piece.add<Collider>({.shape = BoxShape{solidSize}});
    // Kinematic, so that the pieces keep their places in the heap instead of sliding apart under
    // their weight.
    piece.add<Body>(
        {.mass = 200, .drag = 1.1f, .angularDrag = 0.6f, .kinematic = true, .tumbles = true});
    // Must come before the shape is moved into the piece's own model below. The pose carries it
    // from the piece's space into that of the heap.
    heap.whole += shape.placed(pose);

    Object& looks = piece.addChild("Looks");
    looks.add<MeshView>(modelOf(std::move(shape)));
    looks.add<Crumbles>();
    looks.setActive(false);
}

void addBoulder(Heap& heap, Vec3 position, float size, Random& random) {
    const Shape upper =
        crag(size, lerp(palette::rock, palette::soil, random.between(0.0f, 0.6f)), random);
    const Shape underside = ball(size * 0.36f, 5).faceted().at({0, -size * 0.7f, 0});
    // The solid box is smaller than the rock, 2.8 wide for a size of 4, so that tilted neighbours
    // overlap less.
    addPiece(heap, {position, fromAngles({random.around(25), random.around(180), 0})},
             upper + underside.painted(palette::rock), Vec3(size * 0.7f));
}

void addLog(Heap& heap, Vec3 position, Vec3 angles, Random& random) {
    constexpr float radius = 0.85f;
    const float length = random.between(10.0f, 13.0f);
    // The inner cylinder is thinner but 0.1 longer, so it stands out 0.05 at either end and shows
    // as pale cut wood. Both are made upright and then laid along x, which is why the length comes
    // first in the solid size.
    const Shape log =
        cylinder(radius, length, 8).painted(palette::bark.shaded(random.between(1.0f, 1.4f))) +
        cylinder(radius * 0.8f, length + 0.1f, 8).painted(palette::sand);
    addPiece(heap, {position, fromAngles(angles)}, log.turned({0, 0, 90}),
             {length, 1.5f * radius, 1.5f * radius});
}

void pileBoulders(Heap& heap, Random& random) {
    for (const float aside : {-4.8f, -1.6f, 1.6f, 4.8f})
        addBoulder(heap, {aside, 1.4f, random.around(1.5f)}, random.between(4.0f, 4.8f), random);
    for (const float aside : {-2.0f, 1.8f}) addBoulder(heap, {aside, 4, 0}, 3.8f, random);
    addLog(heap, {0, 2.6f, -3}, {0, random.around(15), random.around(18)}, random);
}

void pileLogs(Heap& heap, Random& random) {
    // In each slot x is the height and y the depth across the heap, not a position along it. The
    // tilt grows with the height: its range is 2.4 degrees for the lowest logs and 12 for the top
    // one.
    constexpr Vec2 stack[] = {{0.8f, -1.8f}, {0.8f, 1.8f}, {2.2f, -0.9f}, {2.4f, 0.9f}, {4, 0}};
    for (const Vec2 slot : stack) {
        addLog(heap, {random.around(1), slot.x, slot.y},
               {0, random.around(22), random.around(3 * slot.x)}, random);
    }
    for (const float aside : {-3.5f, 3.0f}) addBoulder(heap, {aside, 1.5f, 0}, 4.4f, random);
}

// Flying debris must not bring down the helicopter.
void burst(const DemolitionHeliOne& group) {
    Object& heap = group.object();
    // The trigger goes out first, so the aiming beam no longer finds a target in a heap that is
    // spent.
    heap.get<Collider>()->setEnabled(false);
    instantiate(blast(10), {heap.position() + worldUp * 2.0f});
    // Whole and pieces change places within one call, so no frame shows both or neither.
    heap.get<MeshView>()->setEnabled(false);
    for (const Ref<Body>& body : group.AllChildren) {
        Object& piece = body->object();
        piece.layer = layers::debris;
        piece.findChild("Looks")->setActive(true);
    }
}

}  // namespace

DemolitionHeliOne& addHeap(Object& parent, const Place& place, Rubble rubble, Random& random) {
    Object& heap = parent.addChild("Heap", place.pose());
    heap.layer = layers::rocketTarget;
    // Raised by half its height, 5.5, so that the box stands on the ground instead of being sunk
    // halfway into it.
    heap.add<Collider>(
        {.shape = BoxShape{targetSize}, .centre = worldUp * targetSize.y / 2.0f, .trigger = true});
    Heap pile{heap};
    rubble == Rubble::logs ? pileLogs(pile, random) : pileBoulders(pile, random);
    // Only after the pile is complete, since the merged shape is given away here and a later piece
    // would be missing from it.
    heap.add<MeshView>(modelOf(std::move(pile.whole)));
    DemolitionHeliOne& group = heap.add<DemolitionHeliOne>();
    when(
        heap, [&group] { return group.isDead; }, [&group] { burst(group); });
    return group;
}

}  // namespace content
