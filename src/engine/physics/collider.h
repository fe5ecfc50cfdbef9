// A collider gives its object a shape that things bump into or, as a trigger, pass through and are
// reported. It moves with the nearest Body on its object or above, and is scenery if there is none.
// Its layer and tag are its object's. Sizes are in the object's own axes and scale with it.
#pragma once

#include <memory>
#include <variant>

#include "engine/physics/body.h"
#include "engine/physics/contact.h"
#include "engine/scene/object.h"

namespace engine {

class HeightField;
struct Mesh;
struct Volume;

struct BoxShape {
    Vec3 size{1};
};

struct SphereShape {
    float radius = 0.5f;
};

// Stands along the y axis. The height includes both caps.
struct CapsuleShape {
    float radius = 0.5f;
    float height = 2;
};

// Exact for solid scenery. On a body and as a trigger it is the mesh's convex hull.
struct MeshShape {
    std::shared_ptr<const Mesh> mesh;
};

// For scenery only. It sets off no triggers.
struct HeightFieldShape {
    std::shared_ptr<const HeightField> field;
};

using Shape = std::variant<BoxShape, SphereShape, CapsuleShape, MeshShape, HeightFieldShape>;

struct ColliderDef {
    Shape shape;
    Vec3 centre{0};
    bool trigger = false;
    // The friction of a contact is the product of its two colliders'.
    float friction = 1;
};

class Collider : public Component {
public:
    using Definition = ColliderDef;
    static constexpr int priority = enginePriority;

    explicit Collider(ColliderDef def);
    ~Collider() override;

    const ColliderDef& def() const { return def_; }
    int layer() const { return object().layer; }
    const std::string& tag() const { return object().tag; }
    bool isTrigger() const { return def_.trigger; }

    // The body this collider moves with, or none for scenery.
    Ref<Body> body() const;

    void onEnable() override;
    void onDisable() override;
    void onMoved() override;

private:
    ColliderDef def_;
    std::unique_ptr<Volume> volume_;
};

}  // namespace engine
