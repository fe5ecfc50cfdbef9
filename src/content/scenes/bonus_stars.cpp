#include "content/scenes/bonus_stars.h"

#include "content/effects/sparkles.h"
#include "content/missions/kit/flying_star.h"
#include "content/sounds/sounds.h"
#include "engine/audio/sound_source.h"
#include "game/core/stars/stars_main.h"

namespace content {

void addBonusStars(const Map& map) {
    Object& group = createObject("MainStars");
    group.add<SoundSource>({.clip = sounds::star()});
    StarsMain& stars = group.add<StarsMain>();
    stars.MapNumber = map.number;
    stars.balloonExplode = effects::starBurst();
    for (const BonusStarSite& site : map.bonusStars) {
        addFlyingStar(group, site.position).add<StarsOne>().ID = site.id;
    }
}

}  // namespace content
