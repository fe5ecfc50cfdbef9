#include "driver/state.h"

#include <nlohmann/json.hpp>

#include "game/core/state/phase.h"

namespace tools {

using game::Config;

Json toJson(engine::Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

Json stateOf(const Driver& driver) {
    const bool hasMission = Config::currentMISSION && !game::isInFreeFlight();
    return {{"scene", driver.scene()},
            {"Step", Config::Step},
            {"MissionStep", Config::MissionStep},
            {"mission", hasMission ? Config::currentMISSION->Id : 0},
            {"STARS", Config::STARS},
            {"CAR", Config::CAR},
            {"winNbStar", Config::winNbStar},
            {"winScore", Config::winScore},
            {"texts", driver.texts()},
            {"buttons", driver.buttons()}};
}

}  // namespace tools
