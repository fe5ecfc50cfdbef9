// A developer's aid for drawing a map's picture: its button writes "Minimap.png", beside the data
// folder, with a red cross at every start pad. It takes no part in play.
#pragma once

#include "engine/render/image.h"
#include "engine/scene/object.h"
#include "game/prelude.h"

namespace game {

class StartMission;

class GenerateMap : public Component {
public:
    int sizePNG = 512;
    Image myMiniMap;

    // From a world coordinate to a pixel, counted from the left or from the bottom.
    int ProjectionMap(float v) const { return roundToInt(ratioMap2D3D * v + sizePNG / 2.0f); }

    void onCreate() override;
    void onDraw(Painter& painter) override;

private:
    void markPad(Vec3 position);

    std::vector<Ref<StartMission>> allLevelPositions;
    float ratioMap2D3D = 0;
};

}  // namespace game
