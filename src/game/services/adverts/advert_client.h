// Our client of the advert host in the settings. An advert is a picture with a link, shown as a
// banner or over the whole screen. Without a host, every load fails and no connection is opened.
#pragma once

#include "game/services/adverts/advert_network.h"

namespace game {

class AdvertClient : public AdvertNetwork {
public:
    // How long a rewarded advert must be watched.
    static constexpr float rewardSeconds = 10;

    Advert& create(const AdDefinition& definition, AdHandlers handlers) override;
    bool isReachable() const override;
};

}  // namespace game
