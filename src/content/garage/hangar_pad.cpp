/*
 * Adds the hangar's landing pad below the mission object, with its orange light column and a
 * HangarObj, which is given the emitter of rising yellow motes as its `emit1`.
 */
#include "content/garage/hangar_pad.h"

#include "content/effects/sparkles.h"
#include "content/missions/kit/landing_pad.h"
#include "content/models/markers/markers.h"
#include "content/palette.h"
#include "engine/render/effects/particle_emitter.h"
#include "game/menus/garage/hangar_obj.h"

namespace content {

void addHangarPad(Object& missions, const Place& place) {
    Object& pad = missions.addChild("HangarPad", place.pose());
    makeLandingPad(pad, markers::hangarPad());
    addLightColumn(pad, palette::orange);
    pad.add<HangarObj>().emit1 =
        pad.add<ParticleEmitter>(effects::risingMotes(markers::padRadius, palette::yellow));
}

}  // namespace content
