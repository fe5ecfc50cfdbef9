// The conditions under which the advert manager may do each thing, and what it says if it may not.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace game {

struct ActionStateChecks {
    std::string LogMessage;
    bool State = false;
};

struct ActionStateItems {
    std::vector<ActionStateChecks> checks;

    void UpdateItems(const std::vector<bool>& states) {
        for (std::size_t index = 0; index < states.size(); ++index)
            checks.at(index).State = states[index];
    }
};

inline std::map<std::string, ActionStateItems> advertActions() {
    const ActionStateItems load{{{"Already loading!"}, {"Already ready!"}, {"Already visible!"}}};
    const ActionStateItems show{{load.checks.back()}};
    const ActionStateItems reposition{{ActionStateChecks{"Not ready!"}}};
    return {{"LoadInterstitial", load},      {"LoadBanner", load}, {"LoadReward", load},
            {"ShowInterstitial", show},      {"ShowBanner", show}, {"ShowReward", show},
            {"RepositionBanner", reposition}};
}

}  // namespace game
