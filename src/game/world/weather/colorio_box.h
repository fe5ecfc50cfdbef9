// The register of a scene's sky views, through which lightning flashes the sky.
#pragma once

#include "engine/process_wide.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_view.h"
#include "game/prelude.h"

namespace game {

class ColorioBox : public Component {
public:
    // Those of the box that was created last.
    static inline auto& mts = processWide<std::vector<Ref<MeshView>>>();

    std::vector<Ref<MeshView>> mt;
    bool cleroFlags = false;  // makes the main camera clear only its depth

    void onCreate() override {
        mainCam = findOn<Camera>("Main Camera");
        mts = mt;
    }

    void onEnable() override {
        if (cleroFlags) mainCam->clearing = Clearing::depthOnly;
    }

    // "_Color" is the only colour that a sky has.
    static void SetColorsSky(std::string_view property, Color color) {
        for (const Ref<MeshView>& view : mts) {
            if (view && property == "_Color") view->setColor(color);
        }
    }

private:
    Ref<Camera> mainCam;
};

}  // namespace game
