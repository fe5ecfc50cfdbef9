// The scenes by name, of which one is loaded at a time. A new one takes the old one's place at the
// start of a frame, never in the middle of one.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/service.h"

namespace engine {

struct SceneDefinition {
    std::string name;

    // Makes the scene's objects.
    std::function<void()> build;

    // The slow part, if any: it makes meshes and pictures for `build` to find ready. It may run on
    // another thread, so it touches no object and no service.
    std::function<void()> prepare;
};

// A scene on its way in the background. It takes over once it is prepared and allowed to.
class SceneLoad {
public:
    static constexpr float readyProgress = 0.9f;

    explicit SceneLoad(SceneDefinition scene);
    ~SceneLoad();

    float progress() const { return isPrepared() ? readyProgress : 0; }
    void allowActivation() { allowed_ = true; }

private:
    friend class Scenes;
    struct Work;

    bool isPrepared() const;
    void finishPreparing();

    SceneDefinition scene_;
    std::unique_ptr<Work> work_;
    bool allowed_ = false;
};

class Scenes : public Service<Scenes> {
public:
    // With `waitForLoads`, a background load takes no frames, so that runs repeat exactly.
    explicit Scenes(bool waitForLoads = false) : waitForLoads_(waitForLoads) {}

    void add(SceneDefinition scene);

    // Runs before a scene begins to be prepared in the background, to make room for it.
    std::function<void()> beforePreparing;

    // A second name for a scene that has been added.
    void addAlias(std::string alias, std::string_view name);

    // Either drops any load that was asked for before. An unknown name is a Fault.
    void load(std::string_view name);
    std::shared_ptr<SceneLoad> loadInBackground(std::string_view name);

    const std::string& currentName() const { return currentName_; }

    // Whether another scene takes this one's place at the start of the next frame.
    bool isSwitchDue() const;

    // `between` runs when the old scene has gone and before the new one is built.
    void switchIfDue(const std::function<void()>& between);

private:
    const SceneDefinition& named(std::string_view name) const;
    void begin(std::string_view name);

    std::map<std::string, SceneDefinition, std::less<>> scenes_;
    std::string currentName_;
    bool waitForLoads_;
    std::shared_ptr<SceneLoad> pending_;
    bool pendingIsUrgent_ = false;

    // Kept until their threads end, since freeing one would wait for that.
    std::vector<std::shared_ptr<SceneLoad>> dropped_;
};

inline Scenes& scenes() {
    return Scenes::current();
}

}  // namespace engine
