/*
 * Adds rectangles in several styles to an overlay list and checks how they are gathered into
 * batches. A quad may join an earlier batch of its style only if that does not put it beneath
 * something it was added over, so both style and overlap decide the result.
 */
#include "engine/render/overlay_list.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

const OverlayStyle outline{.distanceField = true, .outline = {colors::black, 0.2f}};
const OverlayStyle letters{.distanceField = true};
const OverlayStyle plain{};

// Which of the quads, in the order they were added, each batch draws, in its order.
std::vector<std::vector<int>> quadsByBatch(const OverlayList& list) {
    std::vector<std::vector<int>> quads;
    for (const OverlayList::Batch& batch : list.batches()) {
        auto& drawn = quads.emplace_back();
        // Each quad has six indices, so the steps go from quad to quad, and four vertices, so an
        // index divided by four is the quad's number.
        for (std::size_t index = batch.firstIndex; index < batch.firstIndex + batch.indexCount;
             index += 6)
            drawn.push_back(static_cast<int>(list.mesh().indices[index] / 4));
    }
    return quads;
}

}  // namespace

TEST(OverlayList, LabelsApartShareTheirOutlineAndLetterDrawsAndKeepTheirOrder) {
    OverlayList list;
    for (const float left : {0, 100, 200}) {
        list.addRect(outline, {left, 0, 50, 20});
        list.addRect(letters, {left, 0, 50, 20});
        list.addRect(plain, {left + 60, 0, 20, 20});
    }
    // The nine quads need three batches: no label touches the next, so the outline of the second
    // may be drawn before the letters of the first.
    EXPECT_THAT(quadsByBatch(list),
                ElementsAre(ElementsAre(0, 3, 6), ElementsAre(1, 4, 7), ElementsAre(2, 5, 8)));
}

TEST(OverlayList, NothingIsDrawnBeforeWhatItWasAddedOver) {
    // Quad 2 overlaps quad 1 from x = 80 to 90 and may not go back to the batch of quad 0. Quads 3
    // and 5 touch nothing added since quad 1 and join it. Quad 4 has a clip of its own and so its
    // own batch, but shows nothing on the row of the others and holds none of them back.
    OverlayList list;
    list.addRect(letters, {0, 0, 50, 20});
    list.addRect(plain, {40, 0, 50, 20});    // over the first letters
    list.addRect(letters, {80, 0, 50, 20});  // over the plain quad, so not before it
    list.addRect(plain, {200, 0, 10, 10});
    list.addRect({.clip = Rect{0, 100, 10, 10}}, {0, 0, 300, 20});  // clipped away below them
    list.addRect(plain, {300, 0, 10, 10});
    EXPECT_THAT(quadsByBatch(list),
                ElementsAre(ElementsAre(0), ElementsAre(1, 3, 5), ElementsAre(2), ElementsAre(4)));
}
