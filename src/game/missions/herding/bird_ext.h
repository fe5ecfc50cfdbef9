// The herding mission, which no pad leads to. Coming near an animal sends it along its route, and
// touching it kills it. Wolves are to be driven off against the clock, sheep brought home unhurt.
#pragma once

#include "engine/audio/sound_source.h"
#include "game/missions/framework/mission_partners.h"

namespace game {

class WolfOne;

// By the current entry's first option.
bool herdsWolves();
bool herdsStubbornSheep();  // which call, and stop at every node

class BirdExt : public Component {
public:
    Ref<SoundSource> audioHurt, audioOk;
    SoundClip clip1, clip2, clip3;  // the calls of stubborn sheep
    SoundClip succes;

    std::vector<Ref<WolfOne>> allChildren;
    int nbWolfFind = 0;  // animals and birds that have gone
    float mytime = 0;
    bool isFinished = false;

    void beforeFirstFrame() override;
    void onFrame() override;

    void TouchObject();
    void OneMore();

private:
    void PlayWolf();
    void missionEnd();
    void showCount() const;
    void disturbAnimals() const;
    void pointAtNearest() const;
    float distanceTo(const WolfOne& animal) const;
    void finish();

    MissionPartners partners_;
    float refreshDist = 1;  // seconds since the arrow last chose an animal
};

}  // namespace game
