// The glare of bright lights. A camera shows it only while a FlareLayer runs on its object.
#pragma once

#include "engine/render/drawable.h"

namespace engine {

class FlareLayer : public Component {};

class Flare : public Drawable {
protected:
    bool isInView(const Camera& camera, const View& view, float reach) const override;
};

struct LensFlareSettings {
    Color color;
    float brightness = 1;  // the glare grows with it

    // At brightness 1: its width in metres, and the share of the view's height that it keeps from
    // afar.
    float size = 0.5f;
    float leastShare = 0.006f;
};

// Of a lamp where its object is.
class LensFlare : public Flare, public LensFlareSettings {
public:
    using Definition = LensFlareSettings;

    explicit LensFlare(Definition definition = {}) : LensFlareSettings(definition) {}

    void queue(DrawQueue& queue, const View& view, float reach) override;
    void listSamples(std::vector<Draw>& samples) const override;
};

// Of the Light on its object: a string of coloured spots across the view.
class SunFlare : public Flare {
public:
    void queue(DrawQueue& queue, const View& view, float reach) override;
    void listSamples(std::vector<Draw>& samples) const override;

private:
    float openness_ = 1;  // follows, within a blink, whether the sun is hidden
};

}  // namespace engine
