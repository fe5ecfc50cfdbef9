/*
 * Handles the stars hidden about a map. A star reads from storage whether it was taken, and when
 * the player touches it, it reports to StarsMain before storing itself as taken. StarsMain keeps
 * the map's count, announces the find and banks its worth. It also shows or hides the stars by
 * distance in free flight.
 */
#include "game/core/stars/stars_main.h"

#include "engine/storage/preferences.h"
#include "game/core/flow/shared_sounds.h"
#include "game/core/state/is_player.h"
#include "game/core/state/phase.h"
#include "game/core/state/progress.h"
#include "game/core/utilities/orrin_utils.h"
#include "game/interface/localisation/zq_localization.h"
#include "game/interface/texts/write.h"

namespace game {
namespace {

constexpr int starWorth = 3;
constexpr float announcementSeconds = 4;

}  // namespace

// Read this early because the tutorial can hide a star before its first frame, and a taken one
// must not be shown again afterwards.
void StarsOne::onCreate() {
    Available = preferences().integer(storedKey()) == 0;
}

void StarsOne::beforeFirstFrame() {
    myStars = findOn<StarsMain>("MainStars");
    if (!Available) object().setActive(false);
}

void StarsOne::onTriggerBegin(Collider& other) {
    if (!isPlayer(other) || !Available) return;
    myStars->GetOneMore(object().position());
    preferences().setInteger(storedKey(), 1);
    preferences().save();
    // Later refreshes test this flag, so a taken star stays hidden even when the player is near.
    Available = false;
    object().setActive(false);
}

void StarsMain::onCreate() {
    allStars = object().findAllBelow<StarsOne>();
    myWrite = findOn<Write>("Main Camera");
    player = findObject("Player");
    findStars = foundStarCount(MapNumber);
}

void StarsMain::onFrame() {
    // Distances are measured only in frames where a refresh is flagged, not in every frame.
    if (!Config::refreshObjectQuality || !isInFreeFlight()) return;
    for (const Ref<StarsOne>& star : allStars) {
        const float away = OrrinUtils::DistanceFast(star->object().position(), player->position());
        star->object().setActive(star->Available && away <= Config::ObjectDistance);
    }
}

void StarsMain::ActiveAllStars(bool yes) {
    // Showing all stars still leaves out the taken ones.
    for (const Ref<StarsOne>& star : allStars) star->object().setActive(yes && star->Available);
}

void StarsMain::GetOneMore(Vec3 pos) {
    // The count is raised before it is stored and shown, so a third star stores 3 and reads "(3 /
    // 10)".
    storeFoundStarCount(MapNumber, ++findStars);
    myWrite->ecrireLimit(true, localised("found_stars") + " (" +
                                   localisedDigits(std::to_string(findStars) + " / 10)"));
    callLater("WriteClearLimit", announcementSeconds, [this] { WriteClearLimit(); });
    instantiate(balloonExplode, {.position = pos + worldUp, .rotation = object().rotation()});
    playOwnSound(*this);
    bankStars(starWorth);
}

void StarsMain::WriteClearLimit() {
    myWrite->ecrireLimit(false, "");
}

}  // namespace game
