/*
 * Registers a template for each service object: click sound, house adverts, analytics with
 * reminders, and adverts. Registering builds nothing. When a template is used, its root first gets
 * DontDestroy, and then the matching build function adds the components and copies in the
 * settings.
 */
#include "content/scenes/service_objects.h"

#include "content/screens/notification_strip.h"
#include "content/sounds/sounds.h"
#include "engine/audio/sound_source.h"
#include "engine/scene/resources.h"
#include "game/core/startup/keep_alive.h"
#include "game/services/adverts/advert_client.h"
#include "game/services/adverts/advert_manager.h"
#include "game/services/analytics/analytics.h"
#include "game/services/cross_promotion/xpz_manager.h"
#include "game/services/reminders/notification_manager.h"
#include "game/services/reminders/push_client.h"
#include "game/services/settings/settings.h"

namespace content {
namespace {

// Adding DontDestroy here spares each build function from having to remember it. The builder is a
// plain function pointer, so the stored lambda can keep a copy.
void addPersistent(std::string name, void (*build)(Object& root)) {
    resources().addTemplate(std::move(name), [build](Object& root) {
        root.add<DontDestroy>();
        build(root);
    });
}

void buildClick(Object& root) {
    root.add<SoundSource>({.clip = sounds::click()});
}

void buildHouseAdverts(Object& root) {
    root.add<XPZ_Manager>();
}

void buildAnalytics(Object& root) {
    Analytics& analytics = root.add<Analytics>();
    analytics.AppName = "Verandel";
    analytics.PropertyID = settings.analyticsProperty;
    analytics.XPZPropertyID = settings.houseAdvertProperty;

    // The push service knows the device by the id that the analytics make.
    Object& reminders = root.addChild("Reminders");
    PushClient& client = reminders.add<PushClient>();
    addNotificationStrip(client);
    reminders.add<NotificationManager>().service = client;
}

void buildAdverts(Object& root) {
    AdvertClient& client = root.add<AdvertClient>();
    Advert_Manager& adverts = root.add<Advert_Manager>();
    adverts.network = client;
    // Without a host the adverts are off as a whole, whatever units are set. This must be assigned
    // before isOffered is called, which reads it.
    adverts.EnableAdverts = !settings.advertHost.empty();
    adverts.BannerId = settings.bannerUnit;
    adverts.InterstitialId = settings.interstitialUnit;
    adverts.RewardId = settings.rewardUnit;

    // With a host and a banner unit but no reward unit, the banner loads at the start and the
    // reward does not.
    const auto isOffered = [&](const std::string& unit) {
        return adverts.EnableAdverts && !unit.empty();
    };
    adverts.BannerLoadOnStart = isOffered(settings.bannerUnit);
    // One answer decides both the first load and the later reloads.
    adverts.IntLoadOnStart = adverts.IntAutoReload = isOffered(settings.interstitialUnit);
    adverts.RewardLoadOnStart = adverts.RewardAutoReload = isOffered(settings.rewardUnit);
}

}  // namespace

// Templates are found by these exact strings, so "ClicButton" must keep its spelling wherever it
// is asked for.
void registerServiceObjects() {
    addPersistent("ClicButton", buildClick);
    addPersistent("XPZController", buildHouseAdverts);
    addPersistent("Analytics", buildAnalytics);
    addPersistent("Adverts", buildAdverts);
}

}  // namespace content
