/*
 * Runs the herding of wolves or sheep, chosen by the catalogue entry's opt1. Each frame measures
 * how near the player is to every animal still in play and makes the close ones react, while the
 * arrow is moved to the nearest once a second. Animals report through OneMore(), and the last one
 * leads to finish(), which rates at once and wins after a delay. Config::currentScore counts the
 * hurt animals, and currentScore2 holds the distance to the nearest.
 */
#include "game/missions/herding/bird_ext.h"

#include <fmt/core.h>

#include "engine/scene/chance.h"
#include "engine/scene/clock.h"
#include "game/core/flow/manage_mission.h"
#include "game/core/flow/shared_sounds.h"
#include "game/core/state/phase.h"
#include "game/interface/texts/write.h"
#include "game/missions/framework/rating.h"
#include "game/missions/herding/wolf_one.h"

namespace game {
namespace {

constexpr float pushDistance = 10;
constexpr float threatDistance = 25;
constexpr float distanceWithNoAnimal = 1000;
// An animal 45 metres away is shown as 25.
constexpr float metresPerShownUnit = 1.8f;

// In seconds.
constexpr float firstCallDelay = 2;
constexpr int shortestCallGap = 7, callGapSpread = 5;
constexpr float winDelay = 3.5f;

}  // namespace

bool herdsWolves() {
    return Config::currentMISSION->opt1 == 1;
}

bool herdsStubbornSheep() {
    // Value 2 is still a sheep mission; it differs here in the choice of calls.
    return Config::currentMISSION->opt1 == 2;
}

void BirdExt::beforeFirstFrame() {
    clearScore();
    partners_ = MissionPartners::find();
    allChildren = object().findAllBelow<WolfOne>();
    showCount();
    callLater("PlayWolf", firstCallDelay, [this] { PlayWolf(); });
}

void BirdExt::showCount() const {
    const char* task =
        herdsWolves() ? "Find and frightens the 5 wolves : " : "Find and bring back the 5 sheep : ";
    partners_.myWrite->ecrireTopLeft(fmt::format("{}{} / 5", task, nbWolfFind), Write::inWhite,
                                     true);
}

void BirdExt::PlayWolf() {
    if (!isPlaying() || isFinished) return;
    if (herdsStubbornSheep()) {
        const SoundClip calls[] = {clip1, clip2, clip3};
        object().get<SoundSource>()->clip = rulesRandom().oneOf(calls);
    }
    playOwnSound(*this);
    // Each call books the next, so the chain ends by itself once the herding is finished.
    callLater("PlayWolf", shortestCallGap + rulesRandom().below(callGapSpread),
              [this] { PlayWolf(); });
}

void BirdExt::onFrame() {
    if (!isPlaying() || isFinished) return;
    refreshDist += frameTime();
    if (refreshDist >= 1) {
        refreshDist = 0;
        pointAtNearest();
    }
    disturbAnimals();
    // The animals already react before this point, but the clock runs just in the game proper.
    if (!isInGame()) return;
    mytime += frameTime();
    showMeasure(mytime);
}

float BirdExt::distanceTo(const WolfOne& animal) const {
    return distance(animal.object().position(), partners_.player->position());
}

void BirdExt::pointAtNearest() const {
    float least = INFINITY;
    for (const Ref<WolfOne>& animal : allChildren) {
        // An animal that is almost out no longer needs finding, though disturbAnimals() still
        // drives it.
        if (animal->isOut || animal->isAlmostOut || distanceTo(*animal) >= least) continue;
        least = distanceTo(*animal);
        // Called again for each nearer animal, so the last call in the pass stands. If none
        // qualifies, the arrow stays where it was.
        partners_.myWrite->changeBeacon(animal->object());
    }
}

void BirdExt::disturbAnimals() const {
    // Also the upper bound: with no animal nearer, 1000 / 1.8 gives about 556.
    float least = distanceWithNoAnimal;
    for (const Ref<WolfOne>& animal : allChildren) {
        if (animal->isOut) continue;
        const float away = distanceTo(*animal);
        least = std::min(least, away);
        // At 8 metres the animal is sent on, at 18 it attacks, and at 25 or more it is left alone.
        if (away < pushDistance) {
            animal->GoNextCheck();
        } else if (away < threatDistance) {
            animal->Attack();
        }
    }
    Config::currentScore2 = least / metresPerShownUnit;
}

void BirdExt::TouchObject() {
    if (!isInGame() || isFinished) return;
    partners_.myWrite->ecrireTopLeft(
        herdsWolves() ? "You have hurt a wolf !" : "You have hurt a sheep !", Write::inRed, true);
    audioHurt->play();
    // This count decides the rating in finish(), so hurts after the end are not added.
    ++Config::currentScore;
}

void BirdExt::OneMore() {
    ++nbWolfFind;
    showCount();
    // The reporting animal must have set isOut before it calls, or the last one would not end the
    // herding.
    if (!std::ranges::all_of(allChildren, [](const auto& animal) { return animal->isOut; })) {
        audioOk->play();
    } else if (!isFinished) {
        finish();
    }
}

void BirdExt::finish() {
    audioOk->play(succes);
    isFinished = true;
    // Stays at -1, because onFrame() no longer reaches disturbAnimals() once isFinished is set.
    Config::currentScore2 = -1;
    if (herdsWolves()) {
        partners_.myWrite->ecrireTopLeft("Good !! The Wolfs have left the property", Write::inGreen,
                                         false);
        // Wolves are rated by time, with the third star for hurting none.
        rateCleanRun(mytime, Config::currentScore == 0);
    } else {
        partners_.myWrite->ecrireTopLeft("Good !! The Sheep are in the farm", Write::inGreen,
                                         false);
        // Sheep are rated by hurts alone, and the score text changes from the time to that count.
        rateByFewest();
    }
    callLater("missionEnd", winDelay, [this] { missionEnd(); });
}

void BirdExt::missionEnd() {
    // Play may have ended during the 3.5 seconds since finish(), and then there is no win.
    if (isInGame()) partners_.manageMission->WinMission();
}

}  // namespace game
