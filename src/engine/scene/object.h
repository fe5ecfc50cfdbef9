// A thing in the scene: a name, a tag, a layer, a pose within its parent, children and components.
// Objects are made by createObject, addChild or instantiate, and are held through Ref<Object>.
// Positions and rotations are the world's unless they are called local.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/math/pose.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

inline constexpr std::string_view noTag = "Untagged";

class Object : public Referable {
public:
    ~Object();

    std::string tag{noTag};

    // A new child takes its parent's.
    int layer = 0;

    const std::string& name() const { return name_; }
    void setName(std::string name);

    // An object is active in the scene when it and all its ancestors are switched on.
    bool isActive() const { return active_; }
    bool isActiveInScene() const { return activeInScene_; }
    void setActive(bool active);

    // With its children, at the end of the frame.
    void destroy();
    void destroyAfter(float delay);

    // Keeps it, with the whole tree it belongs to, when another scene is loaded.
    void outliveScenes();

    // ---- The tree

    Object* parent() const { return parent_; }
    const std::vector<Object*>& children() const { return children_; }
    Object& addChild(std::string name, const Pose& localPose = {});

    // Keeps its place in the world. With no parent it stands alone.
    void setParent(Object* parent);

    // These see inactive objects too. A path is names joined by "/".
    Ref<Object> findChild(std::string_view path) const;
    Ref<Object> findDescendant(std::string_view name) const;

    // A new object with the looks of this tree, in the same place.
    Object& copyLooks() const;

    // ---- Components

    // The arguments go to the constructor. Outside a build, onCreate runs before this returns.
    template <class T, class... Arguments>
    T& add(Arguments&&... arguments) {
        return adopt(std::make_unique<T>(std::forward<Arguments>(arguments)...));
    }

    // For components made from a definition struct: add<Body>({.mass = 5}).
    template <class T>
    T& add(typename T::Definition definition) {
        return adopt(std::make_unique<T>(std::move(definition)));
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    template <class T>
    Ref<T> get() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return {};
    }

    // On this object or the nearest ancestor that has one.
    template <class T>
    Ref<T> findAbove() const {
        const Ref<T> own = get<T>();
        return own || !parent_ ? own : parent_->findAbove<T>();
    }

    // On this object and all below it, active or not, parents before their children.
    template <class T>
    std::vector<Ref<T>> findAllBelow() const {
        std::vector<Ref<T>> found;
        for (Component* component : componentsOfTree()) {
            if (auto* match = dynamic_cast<T*>(component)) found.push_back(match);
        }
        return found;
    }

    template <class T>
    Ref<T> findBelow() const {
        const std::vector<Ref<T>> all = findAllBelow<T>();
        return all.empty() ? Ref<T>() : all.front();
    }

    bool listensTo(Callback callback) const { return callbacks_.has(callback); }

    // Hands an event to each component that has that callback, for as long as the object is active.
    void notify(Callback callback, auto&& deliver) {
        if (!listensTo(callback)) return;
        for (std::size_t index = 0; index < components_.size() && activeInScene_; ++index) {
            Component& component = *components_[index];
            if (component.has(callback) && component.created_) {
                component.guarded([&] { deliver(component); });
            }
        }
    }

    // ---- Its place

    const Pose& pose() const { return poseIsStale_ ? refreshedPose() : pose_; }
    Vec3 position() const { return pose().position; }
    Quat rotation() const { return pose().rotation; }
    Vec3 angles() const { return anglesOf(rotation()); }
    float heading() const { return angles().y; }
    Vec3 right() const { return rotation() * worldRight; }
    Vec3 up() const { return rotation() * worldUp; }
    Vec3 forward() const { return rotation() * worldForward; }

    void setPosition(Vec3 position);
    void setRotation(Quat rotation);
    void setAngles(Vec3 angles) { setRotation(fromAngles(angles)); }
    void place(Vec3 position, Quat rotation);
    void moveBy(Vec3 offset) { setPosition(position() + offset); }
    void turnBy(Vec3 anglesAboutOwnAxes);
    void lookAt(Vec3 point, Vec3 up = worldUp) { setRotation(facing(point - position(), up)); }

    const Pose& localPose() const { return local_; }
    Vec3 localPosition() const { return local_.position; }
    Quat localRotation() const { return local_.rotation; }
    Vec3 localScale() const { return local_.scale; }

    void setLocalPose(const Pose& pose);
    void setLocalPosition(Vec3 position) {
        setLocalPose({position, local_.rotation, local_.scale});
    }
    void setLocalRotation(Quat rotation) {
        setLocalPose({local_.position, rotation, local_.scale});
    }
    void setLocalScale(Vec3 scale) { setLocalPose({local_.position, local_.rotation, scale}); }

    // Where it is shown in this frame. What a physics step has moved is shown between its last two
    // poses, so whatever follows it from a frame callback should follow this.
    Pose drawnPose() const;

    // Makes this step's move a jump, which is not blended. Long moves are taken for jumps anyway.
    void markJump();

private:
    friend class World;

    Object(std::string name, std::uint64_t serial);

    template <class T>
    T& adopt(std::unique_ptr<T> component) {
        T& added = *component;
        attach(std::move(component), callbacksOf<T>(), T::priority);
        return added;
    }

    void attach(std::unique_ptr<Component> component, CallbackSet callbacks, int priority);
    std::vector<Component*> componentsOfTree() const;
    void collectComponents(std::vector<Component*>& into) const;
    void copyLooksTo(Object& copy) const;
    void link(Object* parent);
    void refreshActivity();
    void spreadActivity(std::vector<Component*>& affected);

    const Pose& refreshedPose() const;
    void markStale();
    void rememberPoseBeforeStep();
    bool isBlended() const;

    std::string name_;
    std::uint64_t serial_;
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    CallbackSet callbacks_;
    bool active_ = true;
    bool activeInScene_ = true;
    bool outlivesScenes_ = false;

    Pose local_;
    mutable Pose pose_;
    mutable bool poseIsStale_ = true;

    // Steps are numbered from 1, so 0 is never.
    Pose localBeforeStep_;
    std::uint64_t movedInStep_ = 0;
    std::uint64_t jumpedInStep_ = 0;
};

// A new object that stands alone.
Object& createObject(std::string name, const Pose& pose = {});

// The oldest active object of exactly that name.
Ref<Object> findObject(std::string_view name);

// That object's component; empty when either is missing.
template <class T>
Ref<T> findOn(std::string_view objectName) {
    const Ref<Object> object = findObject(objectName);
    return object ? object->get<T>() : Ref<T>();
}

}  // namespace engine
