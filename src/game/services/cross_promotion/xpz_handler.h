// The components that put one house advert on the screen. A place takes its slot's advert when it
// is enabled, or as soon as the image is ready, and keeps it until it is disabled or a change is
// forced.
#pragma once

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine {
class ButtonWidget;
class PictureWidget;
class ScreenPicture;
}  // namespace engine

namespace game {

class HouseAdvertPlace : public Component {
public:
    // After those that hide their place as the scene is made, so that no unseen view is counted.
    static constexpr int priority = 20;

    int jsonFileId = 0;
    int adTypeId = 1;  // the slot
    int adOffset = 0;

    std::string activeUrl;
    std::string activePackageName;
    bool isTextureAssigned = false;

    void onEnable() override;
    void onDisable() override;
    void onTap() override;

    void SetupAdvert();
    void OnXPZReady() { SetupAdvert(); }
    void OnXPZForced();

private:
    virtual bool hasElement() const = 0;
    // With no texture, the place shows nothing and takes no taps.
    virtual void show(SharedTexture texture) = 0;
};

// On an object with a screen picture.
class XPZ_Handler : public HouseAdvertPlace {
public:
    void onCreate() override;

private:
    bool hasElement() const override;
    void show(SharedTexture texture) override;

    Ref<ScreenPicture> selfTexture;
};

// On an object with a picture widget, which it makes a button.
class XPZ_HandlerCanvas : public HouseAdvertPlace {
public:
    void onCreate() override;

private:
    bool hasElement() const override;
    void show(SharedTexture texture) override;

    Ref<PictureWidget> selfImage;
    Ref<ButtonWidget> selfButton;
};

class XPZPerso : public Component {};

}  // namespace game
