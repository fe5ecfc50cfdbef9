/*
 * Registers scenes and carries out the change from one to the next. A request only fills the
 * single pending slot, replacing an earlier request; switchIfDue() later tears down the old scene
 * and builds the new. An urgent load is due at once and waits there for its preparation, while a
 * background load is due once allowed and prepared.
 */
#include "engine/scene/scenes.h"

#include <future>

#include "engine/platform/system.h"
#include "engine/scene/world.h"

namespace engine {

struct SceneLoad::Work {
    std::shared_future<void> preparation;
};

SceneLoad::SceneLoad(SceneDefinition scene) : scene_(std::move(scene)) {
    if (!scene_.prepare) return;
    work_ = std::make_unique<Work>(Work{std::async(std::launch::async, scene_.prepare)});
}

SceneLoad::~SceneLoad() = default;

bool SceneLoad::isPrepared() const {
    return !work_ ||
           work_->preparation.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void SceneLoad::finishPreparing() {
    // get() also rethrows what `prepare` threw. The future is shared because this can run twice
    // for one load: in begin() and again at the switch.
    if (work_) work_->preparation.get();
}

void Scenes::add(SceneDefinition scene) {
    scenes_.insert_or_assign(scene.name, scene);
}

void Scenes::addAlias(std::string alias, std::string_view name) {
    // The alias holds a copy, so adding the scene again later leaves the alias as it was. The copy
    // keeps its own name, which is what currentName() reports.
    scenes_.insert_or_assign(std::move(alias), named(name));
}

const SceneDefinition& Scenes::named(std::string_view name) const {
    const auto found = scenes_.find(name);
    require(found != scenes_.end(), "there is no such scene", name);
    return found->second;
}

void Scenes::load(std::string_view name) {
    begin(name);
    pendingIsUrgent_ = true;
}

std::shared_ptr<SceneLoad> Scenes::loadInBackground(std::string_view name) {
    // named() raises its Fault for an unknown scene before any room is made.
    if (named(name).prepare && beforePreparing) beforePreparing();
    begin(name);
    return pending_;
}

void Scenes::begin(std::string_view name) {
    const SceneDefinition& scene = named(name);
    if (pending_) dropped_.push_back(pending_);
    pending_ = std::make_shared<SceneLoad>(scene);
    pendingIsUrgent_ = false;
    if (waitForLoads_) pending_->finishPreparing();
}

bool Scenes::isSwitchDue() const {
    return pending_ && (pendingIsUrgent_ || (pending_->allowed_ && pending_->isPrepared()));
}

void Scenes::switchIfDue(const std::function<void()>& between) {
    std::erase_if(dropped_, [](const auto& load) { return load->isPrepared(); });
    if (!isSwitchDue()) return;

    // The slot is emptied first, so a load requested by a callback or by the new scene's build
    // stays pending for a later switch.
    const std::shared_ptr<SceneLoad> load = std::exchange(pending_, nullptr);
    load->finishPreparing();
    world().clearScene();
    between();
    currentName_ = load->scene_.name;
    world().build(load->scene_.build);
    returnFreedMemory();
}

}  // namespace engine
