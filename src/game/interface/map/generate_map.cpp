/*
 * Gathers the start pads on creation; a press of the button marks them in an image held in memory
 * and writes that out as a PNG.
 */
#include "game/interface/map/generate_map.h"

#include <filesystem>

#include "engine/log.h"
#include "engine/platform/device.h"
#include "engine/ui/painter.h"
#include "game/core/pads/start_mission.h"
#include "game/core/state/config.h"
#include "game/interface/map/map_gui.h"

namespace game {

void GenerateMap::onCreate() {
    allLevelPositions = findObject("Missions")->findAllBelow<StartMission>();
    // Pixels to a metre: 512 / 3000 is about 0.17, with the world's origin at pixel 256.
    ratioMap2D3D = sizePNG / mappedSide;
    myMiniMap = Image(sizePNG, sizePNG);
}

void GenerateMap::onDraw(Painter& painter) {
    constexpr Rect buttonArea{0, 0, 100, 50};
    if (!painter.button(buttonArea, "Generate Map", Config::guiskin->button, "GenerateMap")) return;

    for (const Ref<StartMission>& pad : allLevelPositions) markPad(pad->object().position());
    const std::string file = std::filesystem::path(device().dataFolder()) / "../Minimap.png";
    if (!myMiniMap.writePng(file)) logWarning("Cannot write {}", file);
}

void GenerateMap::markPad(Vec3 position) {
    const int x = ProjectionMap(position.x);
    // ProjectionMap counts from the bottom but image rows count from the top, so z = 0 gives 256
    // and lands on row 511 - 256 = 255.
    const int y = sizePNG - 1 - ProjectionMap(position.z);
    for (int offset = -1; offset <= 1; ++offset) {
        myMiniMap.set(x + offset, y, colors::red);
        myMiniMap.set(x, y + offset, colors::red);
    }
}

}  // namespace game
