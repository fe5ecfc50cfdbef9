/*
 * Runs the rocket mission, from the opening fly-by to the rating. A rocket that enters a heap's
 * trigger makes the heap report to DemolitionHeli and throws its bodies about. DemolitionHeli
 * counts the heaps, and says once that the road is clear. MissionOK then rates whatever has been
 * counted, even if heaps are left.
 */
#include "game/missions/demolition/demolition_heli.h"

#include <utility>

#include "engine/audio/sound_source.h"
#include "engine/physics/body.h"
#include "game/core/state/phase.h"
#include "game/core/utilities/orrin_utils.h"
#include "game/helicopter/controls/player_move_copter2.h"
#include "game/helicopter/equipment/rocket.h"
#include "game/helicopter/equipment/weapon_system.h"
#include "game/missions/framework/rating.h"

namespace game {
namespace {

constexpr std::string_view topic = "road_clean";
constexpr int roadIsClearLine = 2;
constexpr float flyBySeconds = 12;

void blastAway(Body& piece) {
    using namespace OrrinUtils;
    // One draw serves both the push along z and the spin about x, so the two change sign together:
    // 40 and 10, or -40 and -10 when the draw is -1.
    const int way = nbRandomSens();
    // The piece was made kinematic before the first frame, and is released before it is given its
    // velocity and spin.
    piece.setKinematic(false);
    piece.changeVelocity({nbRandomSens3() * 10, 20, way * 40}, Axes::own);
    piece.changeSpin({way * 10, nbRandomSens() * 10, 0}, Axes::own);
    piece.object().tag = "cow";
}

}  // namespace

void DemolitionHeli::onCreate() {
    partners = MissionPartners::find();
    partners.playerMove->myDemolitionMain = *this;
}

void DemolitionHeli::beforeFirstFrame() {
    clearScore();
    partners.showObjective("msg_remove_objects");
    partners.showHelp(topic, JustRoad ? 1 : 0);
    intro.begin(partners,
                {.from = CameraFirstPos->position(),
                 .lookingAt = CameraFirstPosEnd->position() + 2.0f * worldUp,
                 .velocity = CameraFirstPos->right(),
                 .seconds = flyBySeconds},
                myBeacon);
}

void DemolitionHeli::onFrame() {
    // The exchange is reached only once nine heaps are counted, so the help line is shown a single
    // time.
    if (objectsDestroy >= groupCount && !std::exchange(finished, true))
        partners.showHelp(topic, roadIsClearLine);
    if (!isFinnished) intro.advance();
}

void DemolitionHeli::SecondBT() {
    myRockets->Launch();
}

void DemolitionHeli::touchObject() {
    audioOk->playAfter(1);
    ++Config::currentScore;
    ++objectsDestroy;
}

void DemolitionHeli::MissionOK() {
    isFinnished = true;
    rateByCount();
}

void DemolitionHeliOne::onCreate() {
    AllChildren = object().findAllBelow<Body>();
    // In other mission types the reference is not looked up here; a heap without one still bursts,
    // but nothing is counted.
    if (currentMissionType() == Config::typeDemolitionCount)
        myDemoCount = object().findAbove<DemolitionHeli>();
}

void DemolitionHeliOne::beforeFirstFrame() {
    for (const Ref<Body>& piece : AllChildren) piece->setKinematic(true);
}

void DemolitionHeliOne::onTriggerBegin(Collider& other) {
    // A second rocket into the same heap neither counts nor throws the pieces again.
    if (!isRocket(other) || std::exchange(isDead, true)) return;
    if (myDemoCount) myDemoCount->touchObject();
    for (const Ref<Body>& piece : AllChildren) blastAway(*piece);
}

}  // namespace game
