/*
 * Samples the police helicopter's lettering before and after the shared glyph atlas is made to
 * grow, and requires the same opacities both times, so texture coordinates that go stale with the
 * atlas show up as a difference.
 */
#include "content/helicopters/helicopter_model.h"
#include "engine/render/mesh_view.h"
#include "engine/ui/text/glyph_atlas.h"
#include "tests/journeys/journey.h"

namespace {

using namespace engine;

using HelicopterLettering = Journey;

// The opacity of the texture in the middle of each triangle of the police helicopter's lettering.
std::vector<float> inkOfNewModel() {
    const auto helicopter = content::addHelicopterModel(createObject("Pivot"), 1, colors::white);
    // The lettering is taken to be the body's last surface; a surface added after it would be
    // sampled instead.
    const auto& letters = helicopter.body.get<MeshView>()->model().surfaces.back();
    const Image& image = letters.material->texture->image();
    std::vector<float> ink;
    // Adding a third of each corner's coordinates gives the triangle's centroid: corners (0, 0),
    // (0.3, 0) and (0, 0.3) give (0.1, 0.1), which is pixel (10, 10) of a 100 by 100 image.
    for (std::size_t first = 0; first < letters.mesh->indices.size(); first += 3) {
        Vec2 middle(0);
        for (const std::size_t corner : {0, 1, 2})
            middle += letters.mesh->vertices[letters.mesh->indices[first + corner]].uv / 3.0f;
        const glm::ivec2 pixel(middle * image.size());
        ink.push_back(image.at(pixel.x, pixel.y).a);
    }
    return ink;
}

TEST_F(HelicopterLettering, StaysTheSameWhenTheGlyphAtlasGrows) {
    const std::vector<float> before = inkOfNewModel();
    const float height = glyphAtlas().texture()->size().y;
    // The quads are thrown away; the call matters for the glyphs it adds to the atlas.
    glyphAtlas().quadsOf("АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмнопрстуфхцчшщъыьэюя", {},
                         {});
    // Without real growth the comparison below would prove nothing.
    ASSERT_GT(glyphAtlas().texture()->size().y, height);
    EXPECT_EQ(inkOfNewModel(), before);
}

}  // namespace
