// A component that cameras can show. It shows while it runs, and costs nothing until a frame is
// drawn.
#pragma once

#include "engine/render/draw_queue.h"
#include "engine/render/enrolled.h"
#include "engine/render/view.h"
#include "engine/scene/object.h"

namespace engine {

class Camera;

class Drawable : public Component, public Enrolled<Drawable> {
public:
    static constexpr int priority = enginePriority;

    // Whether a running camera has it in view, hidden behind something or not. Needs no screen.
    bool isSeen() const;

    // `view` is the camera's.
    bool isSeenBy(const Camera& camera, const View& view) const;

    // `reach` is how far the camera shows its layer.
    virtual void queue(DrawQueue& queue, const View& view, float reach) = 0;

    // One draw for each way in which it may be drawn, so that shaders are ready before they are
    // needed. Only the materials and maps matter.
    virtual void listSamples(std::vector<Draw>& samples) const = 0;

    // Whether it stands in the way of a line of sight. Too slow for more than one line a frame.
    virtual bool blocks(Sightline /*line*/) const { return false; }

protected:
    // `reach` is how far the camera shows this layer.
    virtual bool isInView(const Camera& camera, const View& view, float reach) const = 0;

private:
    friend class Graphics;

    bool warmedUp_ = false;
};

}  // namespace engine
