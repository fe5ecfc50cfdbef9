#include "content/scenes/service_objects.h"

#include "content/prelude.h"
#include "content/sounds/sounds.h"
#include "engine/audio/sound_source.h"
#include "engine/scene/resources.h"
#include "game/core/startup/keep_alive.h"
#include "game/services/analytics/analytics.h"
#include "game/services/cross_promotion/xpz_manager.h"

namespace content {
namespace {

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
    root.add<Analytics>().AppName = "Verandel";
}

void buildAdverts(Object&) {}

}  // namespace

void registerServiceObjects() {
    addPersistent("ClicButton", buildClick);
    addPersistent("XPZController", buildHouseAdverts);
    addPersistent("Analytics", buildAnalytics);
    addPersistent("Adverts", buildAdverts);
}

}  // namespace content
