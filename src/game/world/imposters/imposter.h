// Lets a picture stand in for its object while that is far away. The picture is taken afresh when
// the object is seen from another side or distance. Needs an ImposterManager in the scene.
#pragma once

#include "game/world/imposters/imposter_proxy.h"

namespace game {

enum class ImposterLodMethod { Distance, ScreenSize };

class Imposter : public Component {
public:
    int maxTextureSize = 256;  // with ScreenSize, also the size on screen below which it stands in
    ImposterLodMethod lodMethod = ImposterLodMethod::ScreenSize;
    float maxDistance = 30;
    float angleTolerance = 2.5f;
    float distanceTolerance = 15;  // per cent
    float zOffset = 0.25f;

    bool castShadow = false;
    float shadowZOffset = 0.25f;
    float maxShadowDistance = 1;
    int shadowDownSampling = 2;  // each step halves the shadow's picture

    float pixelSize = 0;
    int lastTextureSize = 0;
    Ref<ImposterProxy> proxy;
    Vec3 lastCameraVector{0};
    std::vector<Ref<MeshView>> renderers;

    void beforeFirstFrame() override;

    void UpdateImposter();

    // Whether the picture is to stand in. Measures pixelSize.
    bool IsInRange();
    bool NeedsUpdate() const;
    void fitTexture();

    // Of the picture: the object itself is hidden meanwhile.
    void activate() { standIn(true); }
    void deactivate() { standIn(false); }

    // The first power of two that is not below x.
    static int nlpo2(int x);

private:
    void removeProxy();
    void createProxy();
    void standIn(bool pictured);
    void updateOutOfView();
    bool wantsPicture() const { return NeedsUpdate() || proxy->IsTextureInvalid(); }
    void takePicture();
    Vec3 fromCamera() const;

    std::vector<int> ownLayers_;  // of the renderers
};

}  // namespace game
