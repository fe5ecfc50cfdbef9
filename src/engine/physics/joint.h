// A joint ties the body of its object to another body, as the two stand when they are connected.
// Joined bodies do not collide with each other. With no other body the joint holds nothing.
#pragma once

#include <memory>

#include "engine/physics/body.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {

class Link;

enum class JointKind { fixed, ball, hinge };

struct JointDef {
    JointKind kind = JointKind::fixed;
    Ref<Body> other;
    // The point that is held, and the line a hinge turns about, in the object's own axes.
    Vec3 pivot{0};
    Vec3 axis{1, 0, 0};
};

class Joint : public Component {
public:
    using Definition = JointDef;
    static constexpr int priority = enginePriority;

    explicit Joint(const JointDef& def);
    ~Joint() override;

    // Lets go of the present body, if any, and takes hold of this one.
    void connect(Ref<Body> other);

    void onEnable() override;
    void onDisable() override;

private:
    void takeHold();

    JointDef def_;
    std::unique_ptr<Link> link_;
};

}  // namespace engine
