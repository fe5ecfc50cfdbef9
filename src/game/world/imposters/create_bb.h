// A tool that photographs an object with the main camera, to make a billboard of it. The object is
// to stand at the origin and the camera to look along +z. It leaves the camera as it has set it.
#pragma once

#include "engine/render/image.h"
#include "engine/scene/object.h"
#include "game/prelude.h"

namespace engine {
class Camera;
}

namespace game {

class CreateBB : public Component {
public:
    Ref<Object> objectToRender;
    int imageWidth = 128;
    int imageHeight = 128;

    // The picture is not kept.
    std::function<void(const Image&)> onPicture;

    void beforeFirstFrame() override;

private:
    Routine photograph();
    void frame(Camera& camera) const;
};

}  // namespace game
