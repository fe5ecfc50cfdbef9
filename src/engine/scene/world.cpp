/*
 * Owns all objects by serial number, keeps a second index by name, and calls components phase by
 * phase through the call lists. New components are admitted with a serial from the same counter as
 * objects and woken at once, or together when the outermost build ends. Destruction is put off:
 * doom() only records a Ref, and destroyDoomed() later gives the last callbacks and then frees.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <ranges>

namespace engine {

World::~World() {
    // Done here while the lists and the scheduler still exist, since last callbacks may reach
    // them.
    clear();
}

Object& World::create(std::string name) {
    const std::uint64_t serial = nextSerial_++;
    std::unique_ptr<Object>& object = objects_[serial];
    object.reset(new Object(std::move(name), serial));
    // The key is a view into the object's own name, so the entry must be gone before that name
    // changes or the object is freed.
    byName_[{object->name_, serial}] = object.get();
    return *object;
}

Ref<Object> World::find(std::string_view name) const {
    // Serials start at 1, so {name, 0} sorts before every object of that name, and the oldest
    // active one is found first.
    for (auto entry = byName_.lower_bound({name, 0});
         entry != byName_.end() && entry->first.first == name; ++entry) {
        if (entry->second->isActiveInScene()) return entry->second;
    }
    return {};
}

void World::rename(Object& object, std::string name) {
    byName_.erase({object.name_, object.serial_});
    object.name_ = std::move(name);
    byName_[{object.name_, object.serial_}] = &object;
}

void World::build(const std::function<void()>& make) {
    if (building_) return make();
    building_ = true;
    try {
        make();
    } catch (...) {
        building_ = false;
        // Dropped so that the next build does not wake components left over from the failed one.
        beingBuilt_.clear();
        throw;
    }
    // Lowered before waking, and the list is taken out whole, so components added by the callbacks
    // are admitted on their own without touching the list being walked.
    building_ = false;
    wake(std::exchange(beingBuilt_, {}));
}

void World::admit(Component& component) {
    component.serial_ = nextSerial_++;
    if (building_) {
        beingBuilt_.push_back(&component);
    } else {
        wake({&component});
    }
}

void World::wake(std::vector<Component*> components) {
    std::ranges::sort(components, Component::inOrder);
    // A separate pass, so that no component of the batch is still marked as being built when the
    // first one catches up.
    for (Component* component : components) component->beingBuilt_ = false;
    for (Component* component : components) component->catchUp();
}

void World::enlist(Component& component) {
    for (CallList* list : {&firstFrames_, &steps_, &frames_, &afterFrames_, &drawings_,
                           &beforeDrawings_, &applicationEvents_}) {
        list->add(component);
    }
}

void World::runFirstFrames() {
    // Repeats because beforeFirstFrame() may bring in further components. The flag is cleared
    // before the call, so a component gets it once.
    while (firstFrames_.hasChanged()) {
        firstFrames_.visit([](Component& component) {
            component.callbacks_.set(Callback::firstFrame, false);
            component.beforeFirstFrame();
        });
    }
}

void World::runStep(const std::function<void()>& simulate) {
    runFirstFrames();
    // Taken after the first-frame callbacks. If it is 41, whatever gets serial 41 or higher during
    // the step counts as new in it, and 40 does not.
    firstSerialOfStep_ = nextSerial_;
    steps_.visit([](Component& component) { component.onStep(); });
    simulate();
    firstSerialOfStep_.reset();
}

void World::runFrame() {
    runFirstFrames();
    frames_.visit([](Component& component) { component.onFrame(); });
    scheduler_.runDue();
    // Calls and routines may have added components since the first run, and these need their first
    // frame before afterFrame().
    runFirstFrames();
    afterFrames_.visit([](Component& component) { component.afterFrame(); });
}

void World::runDrawing(const std::function<void(Component&)>& draw) {
    runFirstFrames();
    drawings_.visit(draw);
}

void World::runBeforeDrawing() {
    beforeDrawings_.visit([](Component& component) {
        // This phase does not run first frames, so components still waiting for theirs are passed
        // over.
        if (!component.has(Callback::firstFrame)) component.beforeDrawing();
    });
}

void World::announcePause(bool paused) {
    applicationEvents_.visit([=](Component& component) { component.onApplicationPause(paused); });
}

void World::announceQuit() {
    applicationEvents_.visit([](Component& component) { component.onApplicationQuit(); });
}

void World::destroyDoomed() {
    if (doomedObjects_.empty() && doomedComponents_.empty()) return;
    retireDoomed();
    // Something doomed twice, or freed along with its owner, shows up here as an empty Ref and is
    // skipped.
    for (const Ref<Component>& doomed : std::exchange(doomedComponents_, {})) {
        Component* component = doomed.get();
        if (!component) continue;
        std::erase_if(component->object().components_,
                      [component](const auto& owned) { return owned.get() == component; });
    }
    for (const Ref<Object>& object : std::exchange(doomedObjects_, {})) {
        if (!object) continue;
        object->link(nullptr);
        erase(*object);
    }
}

// All get their last callbacks before any is freed, and those callbacks may doom or add others.
void World::retireDoomed() {
    // Each round gathers the doomed that have not retired yet, including those added by the round
    // before, and ends when none are left. They retire in the reverse of the order in which
    // components wake.
    while (true) {
        std::vector<Component*> leaving;
        for (const Ref<Object>& object : doomedObjects_) {
            if (object) object->collectComponents(leaving);
        }
        for (const Ref<Component>& component : doomedComponents_) {
            if (component) leaving.push_back(component.get());
        }
        std::erase_if(leaving, [](const Component* component) { return component->retired_; });
        if (leaving.empty()) return;
        std::ranges::sort(leaving, Component::inOrder);
        for (Component* component : leaving | std::views::reverse) component->retire();
    }
}

void World::erase(Object& object) {
    for (Object* child : object.children_) erase(*child);
    // Before the object itself, because the key views its name.
    byName_.erase({object.name_, object.serial_});
    objects_.erase(objects_.find(object.serial_));
}

void World::clearScene() {
    for (const auto& [serial, object] : objects_) {
        // Only roots are doomed, since erase() takes their children along. doom() merely records,
        // so the map is not changed during the loop.
        if (!object->parent_ && !object->outlivesScenes_) doom(*object);
    }
    destroyDoomed();
}

void World::clear() {
    // Last callbacks may create objects, even ones that outlive scenes, so the flag is cleared
    // anew in each round until nothing is left.
    while (!objects_.empty()) {
        for (const auto& [serial, object] : objects_) object->outlivesScenes_ = false;
        clearScene();
    }
}

}  // namespace engine
