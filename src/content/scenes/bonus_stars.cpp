/*
 * Makes one group object with the star sound and the StarsMain that runs the set, then hangs a
 * flying star below it for each bonus site of the map. Each star gets the site's id and a plumb
 * line.
 */
#include "content/scenes/bonus_stars.h"

#include "content/effects/sparkles.h"
#include "content/missions/kit/flying_star.h"
#include "content/models/markers/markers.h"
#include "content/palette.h"
#include "content/sounds/sounds.h"
#include "engine/audio/sound_source.h"
#include "game/core/stars/stars_main.h"
#include "game/core/state/layers.h"

namespace content {
namespace {

constexpr float plumbRadius = 0.2f;
constexpr float plumbAlpha = 0.6f;

void addPlumbLine(Object& star) {
    // Made on the first call and shared by all the lines.
    static const SharedMaterial material = markers::glowing(palette::yellow.withAlpha(plumbAlpha));
    Object& line = star.addChild("Plumb", {.scale = {plumbRadius, plumbLength, plumbRadius}});
    line.layer = layers::plain;
    line.add<MeshView>({.surfaces = {{markers::plumbLine(), material}}});
}

}  // namespace

void addBonusStars(const Map& map) {
    Object& group = createObject("MainStars");
    group.add<SoundSource>({.clip = sounds::star()});
    StarsMain& stars = group.add<StarsMain>();
    stars.MapNumber = map.number;
    stars.balloonExplode = effects::starBurst();
    for (const BonusStarSite& site : map.bonusStars) {
        Object& star = addFlyingStar(group, site.position);
        // The id comes from the map's data and not from the loop, so the sites can be reordered
        // without changing which star is which.
        star.add<StarsOne>().ID = site.id;
        addPlumbLine(star);
    }
}

}  // namespace content
