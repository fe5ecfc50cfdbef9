// Owns every object and calls their components. The Engine calls its phases in the order of a
// frame; the game seldom needs it directly.
#pragma once

#include <map>

#include "engine/scene/call_list.h"
#include "engine/scene/object.h"
#include "engine/scene/scheduler.h"
#include "engine/service.h"

namespace engine {

class World : public Service<World> {
public:
    ~World();

    Object& create(std::string name);
    Ref<Object> find(std::string_view name) const;
    std::size_t objectCount() const { return objects_.size(); }

    // Every component of that class on an active object, oldest object first. It searches them all.
    template <class T>
    std::vector<Ref<T>> findAll() const {
        std::vector<Ref<T>> found;
        for (const auto& [serial, object] : objects_) {
            if (!object->isActiveInScene()) continue;
            if (const Ref<T> component = object->template get<T>()) found.push_back(component);
        }
        return found;
    }

    // Runs code that makes objects, and holds back their callbacks until it is done. A build inside
    // another is part of the outer one.
    void build(const std::function<void()>& make);

    // One physics step: the step callbacks, then `simulate`.
    void runStep(const std::function<void()>& simulate);
    bool isStepping() const { return firstSerialOfStep_.has_value(); }

    // Each of the other phases runs it too, so that no component is called before it is ready.
    void runFirstFrames();
    // The frame callbacks, delayed calls and routines, then the after-frame callbacks.
    void runFrame();
    void runDrawing(const std::function<void(Component&)>& draw);
    // Before a picture is made. It starts no component, so a run goes the same drawn or not.
    void runBeforeDrawing();
    void destroyDoomed();

    void announcePause(bool paused);
    void announceQuit();

    // Destroys, at once, all but what outlives scenes; or everything.
    void clearScene();
    void clear();

private:
    friend class Component;
    friend class Object;

    void admit(Component& component);
    void wake(std::vector<Component*> components);
    void enlist(Component& component);
    void rename(Object& object, std::string name);
    bool isNewInStep(std::uint64_t serial) const { return serial >= *firstSerialOfStep_; }

    void doom(Object& object) { doomedObjects_.push_back(object); }
    void doom(Component& component) { doomedComponents_.push_back(component); }
    void retireDoomed();
    void erase(Object& object);

    std::uint64_t nextSerial_ = 1;
    std::map<std::uint64_t, std::unique_ptr<Object>> objects_;
    std::map<std::pair<std::string_view, std::uint64_t>, Object*> byName_;

    bool building_ = false;
    std::vector<Component*> beingBuilt_;
    std::optional<std::uint64_t> firstSerialOfStep_;

    CallList firstFrames_{Callback::firstFrame};
    CallList steps_{Callback::step};
    CallList frames_{Callback::frame};
    CallList afterFrames_{Callback::afterFrame};
    CallList drawings_{Callback::draw};
    CallList beforeDrawings_{Callback::beforeDrawing};
    CallList applicationEvents_{Callback::application};
    Scheduler scheduler_;

    std::vector<Ref<Object>> doomedObjects_;
    std::vector<Ref<Component>> doomedComponents_;
};

inline World& world() {
    return World::current();
}

}  // namespace engine
