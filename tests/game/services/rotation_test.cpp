/*
 * Checks which advert of a slot XPZ_Manager offers next and how a place on a canvas follows it.
 * The tests fill slot 1 of group 0 from a short string, read the choice with GetSlotChar and move
 * it on with the static RefreshBanners.
 */
#include "engine/ui/interface.h"
#include "engine/ui/widgets/canvas.h"
#include "engine/ui/widgets/displays.h"
#include "game/services/cross_promotion/xpz_handler.h"
#include "game/services/cross_promotion/xpz_manager.h"
#include "tests/support/engine_test.h"

namespace {

using namespace game;

class Rotation : public EngineTest {
protected:
    // One sign for each advert: '.' plain, 'i' installed, 's' this game, 'x' inactive, 'd' the same
    // game as the first, and ' ' a gap in the letters.
    void fillSlot(std::string_view kinds) {
        AdSlotData slot{.slotInt = 1};
        // The letter moves on at a gap too, so ". .." makes the adverts a, c and d.
        for (char letter = 'a'; const char kind : kinds) {
            const AdData advert{.slotChar = static_cast<char16_t>(letter),
                                .isTextureReady = true,
                                .isInstalled = kind == 'i',
                                .isSelf = kind == 's',
                                .isActive = kind != 'x',
                                .adUrl = std::string("https://") + letter,
                                .packageName = {kind == 'd' ? 'a' : letter},
                                .adTextureId = 0};
            if (kind != ' ') slot.advert.push_back(advert);
            ++letter;
        }
        manager.advertData = {{{slot}}};
        // One small picture serves every advert, since they all use texture 0.
        manager.advertTextures = {share(Image(2, 2))};
    }

    char letterAt(int offset) {
        const int letter = manager.GetSlotChar(0, 1, offset);
        return letter == 0 ? '-' : static_cast<char>(letter);
    }

    XPZ_Manager& manager = createObject("XPZController").add<XPZ_Manager>();
};

TEST_F(Rotation, PassesOverWhatShouldNotBeShown) {
    // The letters in firstTwo are those at offsets 0 and 1; byRefresh has the letter at offset 0
    // before each of four refreshes. In "..i." the rotation starts after a, passes over the
    // installed c and wraps round: b, d, a, b. In "si" nothing better is left, so the installed b
    // stays.
    const struct {
        const char *kinds, *firstTwo, *byRefresh;
    } cases[] = {
        {"....", "bc", "bcda"}, {"..i.", "bd", "bdab"}, {".sx.", "da", "dada"},
        {".d.", "bc", "bcab"},  {"si", "ba", "bbbb"},   {".", "aa", "aaaa"},
        {". ..", "ca", "caca"}, {"", "--", "----"},
    };
    for (const auto& [kinds, firstTwo, byRefresh] : cases) {
        fillSlot(kinds);
        EXPECT_EQ((std::string{letterAt(0), letterAt(1)}), firstTwo) << kinds;
        std::string shown;
        for (; shown.size() < 4; XPZ_Manager::RefreshBanners(0, 1, false, nullptr))
            shown += letterAt(0);
        EXPECT_EQ(shown, byRefresh) << kinds;
    }
    fillSlot(".");
    EXPECT_EQ(letterAt(2), '-');
    manager.blacklistedSlots = {1};
    // Without the blacklist the refresh would move on from b to a.
    fillSlot("..");
    XPZ_Manager::RefreshBanners(0, 1, false, nullptr);
    EXPECT_EQ(letterAt(0), 'b');
}

TEST_F(Rotation, APlaceKeepsItsAdvertUntilForcedAndIsEmptiedWhenDisabled) {
    fillSlot("...");
    Object& canvas = createObject("Canvas");
    canvas.add<Canvas>();
    auto& image = addWidget<PictureWidget>(canvas, "Advert", {.size = {100, 100}}, {});
    auto& place = image.object().add<XPZ_HandlerCanvas>();
    // The place took b when it was added. This refresh moves the slot on to c without touching the
    // place, so the forced one below brings a.
    XPZ_Manager::RefreshBanners(0, 1, false, nullptr);
    runFrames(10);
    EXPECT_EQ(place.activeUrl, "https://b");
    XPZ_Manager::RefreshBanners(0, 1, true, nullptr);
    EXPECT_EQ(place.activeUrl, "https://a");
    EXPECT_TRUE(userInterface().findButton("onTap"));

    place.setEnabled(false);
    EXPECT_EQ(place.activeUrl, "");
    EXPECT_FALSE(image.picture || userInterface().findButton("onTap"));
}

}  // namespace
