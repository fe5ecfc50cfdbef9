// Two small components for a scene that shows interstitials.
#pragma once

#include "engine/ui/widgets/canvas.h"
#include "game/services/adverts/advert_manager.h"

namespace game {

// Hands the manager the screen to show while an interstitial is on its way.
class advertLoad : public Component {
public:
    Ref<Object> advertLoad1;

    void beforeFirstFrame() override {
        Advert_Manager::Instance->InterstitialWaitScreen = advertLoad1;
    }
};

// While it runs, the canvas lies over the rest of the interface. Otherwise it goes with the
// camera's picture, behind all of that.
class adsEnb : public Component {
public:
    static constexpr int overlayDepth = -5;
    static constexpr int cameraDepth = 100;

    Ref<Canvas> canv;

    void onEnable() override { canv->depth = overlayDepth; }
    void onDisable() override {
        if (canv) canv->depth = cameraDepth;
    }
};

}  // namespace game
