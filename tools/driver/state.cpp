/*
 * Gathers the game's state into one JSON object, from the global Config, the driver and the
 * player's helicopter. It only reads, so it can be asked for in any scene; what does not exist
 * there is reported as null or 0.
 */
#include "driver/state.h"

#include <nlohmann/json.hpp>

#include "driver/player.h"
#include "engine/physics/body.h"
#include "game/core/state/phase.h"

namespace tools {

using game::Config;

namespace {

Json playerState() {
    const engine::Ref<game::HelicopterController> player = findPlayer();
    // Becomes a JSON null, so the player key is present even without a helicopter.
    if (!player) return nullptr;
    return {{"position", toJson(player->object().position())},
            {"velocity", toJson(player->body().velocity())},
            {"heading", player->object().heading()},
            {"IsOnGround", player->IsOnGround},
            {"IsCrashing", player->IsCrashing},
            {"FORWARD_MAXSPEED", player->FORWARD_MAXSPEED},
            {"ForceDrag", player->ForceDrag}};
}

}  // namespace

Json toJson(engine::Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

Json stateOf(const Driver& driver) {
    // In free flight the mission is reported as 0 even if currentMISSION is set. The pointer is
    // tested first, which also guards the Id read below.
    const bool hasMission = Config::currentMISSION && !game::isInFreeFlight();
    return {{"scene", driver.scene()},
            {"Step", Config::Step},
            {"MissionStep", Config::MissionStep},
            {"mission", hasMission ? Config::currentMISSION->Id : 0},
            {"STARS", Config::STARS},
            {"CAR", Config::CAR},
            {"winNbStar", Config::winNbStar},
            {"winScore", Config::winScore},
            {"player", playerState()},
            {"texts", driver.texts()},
            {"buttons", driver.buttons()}};
}

}  // namespace tools
