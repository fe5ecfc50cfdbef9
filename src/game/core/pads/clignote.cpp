/*
 * Blinks through a delayed call that schedules itself again until the warning is switched off.
 */
#include "game/core/pads/clignote.h"

#include "engine/render/mesh_view.h"
#include "engine/scene/object.h"

namespace game {
namespace {

constexpr float warningSeconds = 1;
constexpr float whiteSeconds = 0.6f;

}  // namespace

void Clignote::onCreate() {
    allRenderer = object().get<MeshView>();
}

void Clignote::setWarning(bool iswarn) {
    isWarning = iswarn;
    if (!isWarning) return changeColor(colors::white);
    // Drops a call still pending from before, or two chains would flip the colour.
    cancelCalls();
    Warn1();
}

void Clignote::Warn1() {
    // A call left pending by setWarning(false) ends the chain here.
    if (!isWarning) return;
    trigger = !trigger;
    changeColor(trigger ? colorWarn : colors::white);
    callLater("Warn1", trigger ? warningSeconds : whiteSeconds, [this] { Warn1(); });
}

void Clignote::changeColor(Color colorTmp) {
    if (allRenderer) allRenderer->setColor(colorTmp);
}

}  // namespace game
