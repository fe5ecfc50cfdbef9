// Components that keep their object when another scene is loaded.
#pragma once

#include "engine/process_wide.h"
#include "engine/scene/object.h"
#include "game/prelude.h"

namespace game {

class DontDestroy : public Component {
public:
    void onCreate() override { object().outliveScenes(); }
};

// Only the first of these is kept; a later one takes its object away.
class KeepAliveSingleton : public Component {
public:
    static Ref<KeepAliveSingleton> Instance() { return instance; }

    void onCreate() override {
        if (instance) return object().destroy();
        instance = this;
        object().outliveScenes();
    }

private:
    static inline Ref<KeepAliveSingleton>& instance = processWide<Ref<KeepAliveSingleton>>();
};

}  // namespace game
