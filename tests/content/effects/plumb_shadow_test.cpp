#include "content/effects/plumb_shadow.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_view.h"
#include "game/core/state/layers.h"
#include "tests/support/drawing_test.h"

namespace content {
namespace {

// A slab whose top is at height 0, 20 m square around the origin.
class PlumbShadowTest : public DrawingTest {
protected:
    PlumbShadowTest() {
        Object& slab = createObject("Slab", {.position = {0, -1, 0}});
        slab.layer = game::layers::ground;
        slab.add<Collider>({.shape = BoxShape{{20, 2, 20}}});
        addPlumbShadow(caster, 2);
        runFrames(1);
    }

    Object& caster = createObject("Caster");
    Object& shadow() const { return *caster.findChild("Shadow"); }
};

// It is looked for only for a picture, so each drawn frame must find it anew.
TEST_F(PlumbShadowTest, LiesUnderTheCasterInEveryDrawnFrame) {
    struct Case {
        Vec3 caster;
        bool shown;
    };
    constexpr Case cases[] = {{{2, 10, -3}, true},
                              {{-4, 30, 5}, true},
                              {{0, 45, 0}, false},
                              {{15, 5, 0}, false},
                              {{9, 1, 9}, true}};
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::PrintToString(each.caster));
        caster.setPosition(each.caster);
        runFrames(1);
        app.draw();
        EXPECT_EQ(shadow().get<MeshView>()->isEnabled(), each.shown);
        if (each.shown) {
            EXPECT_THAT(shadow().position(), isNear(Vec3{each.caster.x, 0.05f, each.caster.z}));
        }
    }
}

}  // namespace
}  // namespace content
