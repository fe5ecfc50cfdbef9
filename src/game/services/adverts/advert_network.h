// What the advert manager needs of an advertising network. All callbacks come on the main thread.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/align.h"
#include "game/prelude.h"

namespace game {

enum class AdFormat { banner, interstitial, rewarded };

// In units of the virtual screen.
struct AdSize {
    int width = 0;  // 0 is as wide as the screen
    int height = 0;

    bool operator==(const AdSize&) const = default;
};

inline constexpr AdSize smartBanner{0, 50};

using AdPosition = Align;

struct AdDefinition {
    AdFormat format = AdFormat::banner;
    std::string unitId;

    // Of a banner. The pixels count from the top left, and move it from its position.
    AdSize size;
    AdPosition position = AdPosition::top;
    Vec2 pixelOffset{0};
};

struct AdRequest {
    std::vector<std::string> testDevices;
    bool childDirected = false;
};

struct AdHandlers {
    std::function<void()> loaded;
    std::function<void(const std::string& message)> failed;
    std::function<void()> opening;
    std::function<void()> closed;
    std::function<void()> clicked;

    // Only a rewarded advert has these.
    std::function<void()> started;
    std::function<void()> rewarded;
};

// One advert, on an object of its own.
class Advert : public Component {
public:
    virtual void load(const AdRequest& request) = 0;
    virtual void show() = 0;
    virtual void hide() = 0;

    // No callback follows. It may be called from within one.
    void discard() {
        object().setActive(false);
        object().destroy();
    }
};

class AdvertNetwork : public Component {
public:
    virtual Advert& create(const AdDefinition& definition, AdHandlers handlers) = 0;
    virtual bool isReachable() const = 0;
};

}  // namespace game
