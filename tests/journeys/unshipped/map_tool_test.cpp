/*
 * Clicks the map tool's button in a running journey, reads the picture back from disk and compares
 * each pixel with crosses worked out from the start pads' world positions. home() owns a temporary
 * folder, dataFolder() makes the data folder inside it, and the fixture passes that to the
 * journey's constructor, so the picture lands where the test looks for it.
 */
#include <filesystem>
#include <fstream>
#include <set>

#include "engine/platform/temporary_folder.h"
#include "engine/render/image.h"
#include "game/core/pads/start_mission.h"
#include "game/interface/map/generate_map.h"
#include "tests/journeys/flying_journey.h"

namespace {

using namespace engine;
using namespace game;

// The tool writes its picture beside the data folder, so the data folder has a home of its own.
const TemporaryFolder& home() {
    // Made at the first call, which comes while the fixture is being constructed, and kept until
    // the program ends, so that paths into it stay good throughout the test.
    static const TemporaryFolder folder;
    return folder;
}

std::string dataFolder() {
    // A folder that exists already is no error here, so this may be called again.
    std::filesystem::create_directory(home().file("data"));
    return home().file("data");
}

std::optional<Image> readPicture(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return Image::decode(std::string(std::istreambuf_iterator<char>(file), {}));
}

class MapTool : public FlyingJourney {
protected:
    MapTool() : FlyingJourney({.device = {.dataFolder = dataFolder()}}) {}
};

TEST_F(MapTool, MarksEveryStartPadWithARedCrossOnAClearPicture) {
    constexpr int side = 512;
    tools::enterFreeFlight(driver);
    createObject("Tool").add<GenerateMap>();
    driver.run(0.1);
    ASSERT_FALSE(std::filesystem::exists(home().file("Minimap.png")));
    driver.click("GenerateMap");
    const std::optional<Image> picture = readPicture(home().file("Minimap.png"));
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->size(), Vec2(side));

    // The world's 3000 m square fills the picture, with north at the top.
    std::set<std::pair<int, int>> crosses;
    for (const Ref<StartMission>& pad : findObject("Missions")->findAllBelow<StartMission>()) {
        const Vec3 at = pad->object().position();
        // A pad at x = 750, z = 750 gives column 128 + 256 = 384 and row 511 - 384 = 127. Rows
        // count downwards, hence the subtraction.
        const int column = roundToInt(at.x * side / 3000 + side / 2);
        const int row = side - 1 - roundToInt(at.z * side / 3000 + side / 2);
        for (const auto& [across, down] : {std::pair{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}})
            crosses.emplace(column + across, row + down);
    }
    // At least 18 whole crosses. The set holds a shared pixel once, and the bound keeps the test
    // from passing on an empty list.
    ASSERT_GE(crosses.size(), 5 * 18);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const Color pixel = picture->at(x, y);
            if (crosses.contains({x, y})) {
                ASSERT_EQ(pixel, colors::red) << x << ", " << y;
            } else {
                // Only the alpha matters for a clear pixel, whatever its colour.
                ASSERT_EQ(pixel.a, 0) << x << ", " << y;
            }
        }
    }
}

}  // namespace
