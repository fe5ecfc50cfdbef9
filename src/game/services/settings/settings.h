// Every host, id and outside address that the game knows. All are empty unless a settings file
// gives them, and whatever needs an empty one stays switched off. A host is "name" or "name:port".
#pragma once

#include <string>

#include "engine/process_wide.h"
#include "game/prelude.h"

namespace game {

struct Settings {
    std::string trustedCertificate;  // a PEM file, trusted besides the system's

    std::string statisticsHost;
    std::string productCode;

    std::string analyticsHost;
    std::string analyticsProperty;

    std::string houseAdvertHost;
    std::string houseAdvertProperty;
    std::string expectedHouseAdvertProperty;

    std::string advertHost;
    std::string bannerUnit;
    std::string interstitialUnit;
    std::string rewardUnit;

    std::string pushHost;
    std::string pushApplication;

    std::string developerPage;
    std::string socialPage;
};

inline Settings& settings = processWide<Settings>();

}  // namespace game
