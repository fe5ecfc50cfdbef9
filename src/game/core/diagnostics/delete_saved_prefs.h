// For developers, in no shipped scene: wipes the stored progress, or fills it in.
#pragma once

#include "engine/scene/component.h"
#include "engine/storage/preferences.h"
#include "game/core/state/progress.h"

namespace game {

class deleteSavedPrefs : public Component {
public:
    bool isdelete = false;
    bool completeLevels = false;
    int levelsCount = 0;  // that many missions, from the first, get three stars

    void onCreate() override {
        if (isdelete) preferences().clear();
        if (!completeLevels) return;
        for (int id = 1; id <= levelsCount; ++id) recordRating(id, topRating);
    }
};

}  // namespace game
