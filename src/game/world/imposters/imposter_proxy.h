// What is drawn in place of a far object: a square that faces the camera with the object's picture
// on it, and perhaps a second with its shadow. Offsets are shares of half the square's side.
#pragma once

#include "engine/render/camera.h"
#include "engine/render/mesh_view.h"
#include "game/world/imposters/imposter_texture.h"

namespace game {

class ImposterProxy : public Component {
public:
    float maxSize = 0;  // the diagonal of the object's bounds
    Bounds bound, shadowBound;
    float shadowZOffset = 0.35f;
    float zOffset = 0.35f;  // toward the eye, so that the ground does not cut the picture off
    float maxShadowDistance = 1;
    int shadowDivider = 1;
    bool castShadow = true;

    Ref<MeshView> quad, shadow;
    SharedImposterTexture imposterTexture, shadowTexture;
    Ref<Camera> renderingCamera;
    std::vector<Ref<MeshView>> renderers;

    // Makes an object into a proxy with its two squares.
    static void build(Object& root);

    void onDestroy() override { InvalidateTexture(); }

    void Init(std::vector<Ref<MeshView>> ofObject, bool useShadow);
    void AdjustTextureSize(int size);
    void Render();

    void InvalidateTexture();
    bool IsTextureInvalid() const { return !imposterTexture; }

    void setVisibility(bool visible) { quad->setEnabled(visible); }
    bool isVisible() const;
    bool isVisibleInCache() const;

private:
    SharedImposterTexture takeTexture(MeshView& square, int size);
    void renderShadow();
    void layShadowOnGround(Vec3 light);
    void photograph(Vec3 eye, const Lens& lens, const ImposterTexture& picture);
    const Bounds& reach() const { return castShadow ? shadowBound : bound; }
};

}  // namespace game
