/*
 * Builds and changes the tree of objects and keeps their components in step with it. A parent
 * pointer and its matching entry in children_ change together in link. A change of switch or
 * parent ends in refreshActivity, which settles the flags of the whole subtree before any
 * component catches up. New components enter through attach, which fills in their fields before
 * the world admits them.
 */
#include "engine/scene/object.h"

#include <algorithm>
#include <limits>

#include "engine/scene/clock.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

class SelfDestruction : public Component {
public:
    // Only the earliest time matters, however often it is asked for.
    void schedule(float delay) {
        const double due = gameClock().time() + delay;
        // With a call due in 5 s, a request for 2 s goes through, and one for 3 s made right after
        // it is ignored.
        if (due >= due_) return;
        due_ = due;
        callLater("destroy", delay, [this] { object().destroy(); });
    }

private:
    double due_ = std::numeric_limits<double>::infinity();
};

}  // namespace

Object& createObject(std::string name, const Pose& pose) {
    Object& object = world().create(std::move(name));
    object.setLocalPose(pose);
    return object;
}

Ref<Object> findObject(std::string_view name) {
    return world().find(name);
}

Object::Object(std::string name, std::uint64_t serial) : name_(std::move(name)), serial_(serial) {}

Object::~Object() = default;

void Object::setName(std::string name) {
    world().rename(*this, std::move(name));
}

void Object::destroy() {
    world().doom(*this);
}

void Object::destroyAfter(float delay) {
    const Ref<SelfDestruction> pending = get<SelfDestruction>();
    (pending ? *pending : add<SelfDestruction>()).schedule(delay);
}

void Object::outliveScenes() {
    outlivesScenes_ = true;
    if (parent_) parent_->outliveScenes();
}

void Object::setActive(bool active) {
    active_ = active;
    refreshActivity();
}

// The whole tree changes before any callback runs. Components stop in the reverse of their order,
// so that the game's still find the engine's running.
void Object::refreshActivity() {
    std::vector<Component*> affected;
    spreadActivity(affected);
    std::ranges::sort(affected, Component::inOrder);
    if (!activeInScene_) std::ranges::reverse(affected);
    for (Component* component : affected) component->catchUp();
}

void Object::spreadActivity(std::vector<Component*>& affected) {
    const bool active = active_ && (!parent_ || parent_->activeInScene_);
    // A child's activity rests on this flag and its own switch, so when this one is unchanged the
    // walk need not go deeper.
    if (active == activeInScene_) return;
    activeInScene_ = active;
    for (const auto& component : components_) affected.push_back(component.get());
    for (Object* child : children_) child->spreadActivity(affected);
}

Object& Object::addChild(std::string name, const Pose& localPose) {
    Object& child = createObject(std::move(name), localPose);
    child.layer = layer;
    // The child's own switch starts on, so it is active exactly when its parent is and the flag
    // can simply be copied.
    child.activeInScene_ = activeInScene_;
    child.link(this);
    return child;
}

void Object::setParent(Object* parent) {
    // The walk starts at the new parent itself, so an object is also refused as its own parent,
    // before anything has changed.
    for (const Object* above = parent; above; above = above->parent_) {
        require(above != this, "an object cannot be its own ancestor", name_);
    }
    // Read before link, because the world pose is worked out through the current parent.
    const Pose inWorld = pose();
    link(parent);
    // The pose kept from before the step is relative to the old parent, so blending from it would
    // draw a false path.
    markJump();
    setLocalPose(parent ? parent->pose().toOwn(inWorld) : inWorld);
    refreshActivity();
}

void Object::link(Object* parent) {
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    markStale();
}

Ref<Object> Object::findChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    // For "arm/hand" the first child called "arm" is asked for "hand"; a second "arm" is not tried
    // if that fails.
    const auto child = std::ranges::find(children_, path.substr(0, slash), &Object::name_);
    if (child == children_.end()) return {};
    return slash == std::string_view::npos ? *child : (*child)->findChild(path.substr(slash + 1));
}

Ref<Object> Object::findDescendant(std::string_view name) const {
    for (Object* child : children_) {
        if (child->name_ == name) return child;
        if (const Ref<Object> deeper = child->findDescendant(name)) return deeper;
    }
    return {};
}

Object& Object::copyLooks() const {
    // The copy has no parent, so it takes the world pose, while the children below it keep their
    // local ones.
    Object& copy = createObject(name_ + "(Clone)", pose());
    world().build([&] { copyLooksTo(copy); });
    return copy;
}

void Object::copyLooksTo(Object& copy) const {
    copy.tag = tag;
    copy.layer = layer;
    copy.setActive(active_);
    for (const auto& component : components_) component->copyTo(copy);
    for (const Object* child : children_) {
        child->copyLooksTo(copy.addChild(child->name_, child->local_));
    }
}

void Object::attach(std::unique_ptr<Component> component, CallbackSet callbacks, int priority) {
    component->object_ = this;
    component->callbacks_ = callbacks;
    component->priority_ = priority;
    // The object's set is the union of its components' sets, which lets notify return at once when
    // none has the callback.
    callbacks_.include(callbacks);
    world().admit(*components_.emplace_back(std::move(component)));
}

std::vector<Component*> Object::componentsOfTree() const {
    std::vector<Component*> all;
    collectComponents(all);
    return all;
}

void Object::collectComponents(std::vector<Component*>& into) const {
    for (const auto& component : components_) into.push_back(component.get());
    for (const Object* child : children_) child->collectComponents(into);
}

}  // namespace engine
