// The bookkeeping of the missions in which cars run away. Config::currentScore counts those that
// were stopped and currentScore2 those that are done, stopped or gone; the catalogue entry's second
// option says how many end the mission.
#pragma once

#include "game/ai/mission_cars/escape_referee.h"
#include "game/missions/framework/mission_partners.h"

namespace engine {
class SoundSource;
}

namespace game {

class NoEscapeMission : public Component, public EscapeReferee {
public:
    Ref<SoundSource> audioOk;  // optional; for each car that is stopped

    void isOUT(bool playMusic) override;
    void finishOK() override;

    void onCreate() override;

protected:
    static constexpr float helpSeconds = 10;

    virtual void end() = 0;

    MissionPartners partners;
};

// Push the cars off a bridge, or crash them.
class NoescapeMain : public NoEscapeMission {
public:
    void beforeFirstFrame() override;

private:
    void end() override;
};

}  // namespace game
