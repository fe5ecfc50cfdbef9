/*
 * Waits until the helicopter is low, marks that spot, and fades the sound with the distance from
 * it until maxDist is reached, after which a new spot may be marked.
 */
#include "game/world/sound/nature_sounds.h"

#include "engine/scene/clock.h"
#include "game/helicopter/flight/helicopter_controller.h"

namespace game {

void NatureSounds::beforeFirstFrame() {
    Player = findObject("Player");
    helicontrol = findOn<HelicopterController>("Player");
}

void NatureSounds::onFrame() {
    constexpr float touchDownHeight = 1;
    if (gameClock().timeScale <= 0 || !helicontrol) {
        audi->volume = 0;
        return;
    }
    if (!work && helicontrol->GroundDistance < touchDownHeight) {
        pointStop->setPosition(Player->position());
        audi->play();
        work = true;
    }
    if (work) fadeWithDistance();
}

void NatureSounds::fadeWithDistance() {
    distancePoint = distance(Player->position(), pointStop->position());
    work = distancePoint < maxDist;
    // With maxDist 200, a distance of 50 gives 0.75. A maxDist of 0 leaves work false, so nothing
    // is divided by it.
    audi->volume = work ? 1 - distancePoint / maxDist : 0;
    if (work && !audi->isPlaying()) audi->play();
    if (!work) audi->stop();
}

}  // namespace game
