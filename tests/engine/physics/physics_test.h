// Builds small physical worlds and writes down what their objects are told.
#pragma once

#include "engine/geometry/height_field.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "tests/support/engine_test.h"

namespace engine {

// Notes "+name" when something begins to touch or overlap, and "-name" when that ends.
struct Witness : Component {
    // Goes through the trigger's handler, so touches and overlaps share one list in the order they
    // came, and `reaction` runs for both. touchedWith keeps the name of the object's own part that
    // was hit, which may be a child.
    void onContactBegin(const Contact& contact) override {
        onTriggerBegin(contact.other);
        touchedWith.push_back(contact.own.object().name());
    }
    void onContactStay(const Contact&) override { ++stays; }
    void onContactEnd(const Contact& contact) override { onTriggerEnd(contact.other); }

    void onTriggerBegin(Collider& other) override {
        events.push_back("+" + other.object().name());
        if (reaction) reaction(other);
    }
    void onTriggerStay(Collider&) override { ++stays; }
    void onTriggerEnd(Collider& other) override { events.push_back("-" + other.object().name()); }

    // Leaves the list empty, so the next call returns just what has happened since.
    std::vector<std::string> take() { return std::exchange(events, {}); }

    std::vector<std::string> events;
    std::vector<std::string> touchedWith;
    int stays = 0;
    std::function<void(Collider&)> reaction;
};

// Runs a function inside the steps, for pushes and moves that have to be repeated there. Whatever
// the function captures by reference must live as long as this component acts.
struct EachStep : Component {
    explicit EachStep(std::function<void()> action) : action(std::move(action)) {}
    void onStep() override { action(); }

    std::function<void()> action;
};

class PhysicsTest : public EngineTest {
protected:
    // Sizes are whole lengths, not halves. Without a Body the box stays where it is; a caller that
    // wants it to move adds one to the object returned.
    static Object& box(std::string name, Vec3 centre, Vec3 size = Vec3(1), bool trigger = false) {
        Object& object = createObject(std::move(name), {centre});
        object.add<Collider>({.shape = BoxShape{size}, .trigger = trigger});
        return object;
    }

    static Object& zone(std::string name, Vec3 centre, float size) {
        return box(std::move(name), centre, Vec3(size), true);
    }

    // Its top is at height 0.
    static Object& floor() { return box("floor", {0, -1, 0}, {2000, 2, 2000}); }

    static std::shared_ptr<HeightField> terrain(const std::function<float(Vec3)>& heightAt) {
        // The points are 3000 / 256, or about 11.7 m, apart, and heightAt is asked at these alone.
        // Between them the ground is made of flat triangles, so a test should ask the returned
        // field for the height there. The collider shares that field.
        auto field = std::make_shared<HeightField>(256, 3000);
        for (int row = 0; row < field->pointsPerSide(); ++row) {
            for (int column = 0; column < field->pointsPerSide(); ++column) {
                field->set(column, row, heightAt(field->pointAt(column, row)));
            }
        }
        createObject("terrain").add<Collider>({.shape = HeightFieldShape{field}});
        return field;
    }

    // A cabin on two thin skids, whose bottoms are 0.9 m below the pivot.
    static Body& sledge(Vec3 position) {
        Object& root = createObject("sledge", {position});
        // The colliders sit on children and the one Body on the root, so they move as one. The
        // explicit centre of mass puts it at the pivot instead of where the three boxes would have
        // it, and tests count on the mass of 1000 and inertia of 3000 below.
        root.addChild("cabin", {{0, 0.5f, 0}}).add<Collider>({.shape = BoxShape{{2, 1.5f, 4}}});
        for (const float side : {-1.0f, 1.0f}) {
            root.addChild("skid", {{side, -0.8f, 0}})
                .add<Collider>({.shape = BoxShape{{0.2f, 0.2f, 3}}, .friction = 0.6f});
        }
        return root.add<Body>(
            {.mass = 1000, .inertia = 3000, .centreOfMass = Vec3(0), .angularDrag = 3});
    }
};

}  // namespace engine
