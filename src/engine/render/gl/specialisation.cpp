/*
 * Reduces a draw to the key by which warm-up samples are told apart. The textures it samples are
 * picked by unit, each is summed up by how it is sampled, and the result joins the variant,
 * blending and depth testing.
 */
#include "engine/render/gl/specialisation.h"

#include <bit>

#include "engine/render/stock_textures.h"

namespace engine::gl {

DrawnTextures texturesOf(const Draw& draw) {
    const Material& material = *draw.material;
    // Water samples the stock ripples, whatever texture its material holds.
    const SharedTexture& picture =
        material.shading == Shading::water ? stock::ripples() : material.texture;
    if (!draw.maps) return {picture, nullptr, nullptr};
    return {picture, draw.maps->normals, draw.maps->detail};
}

SamplingKind SamplingKind::of(const SharedTexture& texture) {
    if (!texture) return {};
    const Sampling sampling = texture->sampling();
    // Both sides must have a single bit set: 256 by 128 counts as powerOfTwo, 256 by 100 does not.
    return {.present = true,
            .repeats = sampling.repeats,
            .mipmaps = sampling.mipmaps,
            .smooth = sampling.smooth,
            .powerOfTwo = std::has_single_bit(static_cast<unsigned>(texture->width())) &&
                          std::has_single_bit(static_cast<unsigned>(texture->height()))};
}

Specialisation Specialisation::of(const Draw& draw, bool spotIsOn) {
    Specialisation kind{.variant = Variant::of(draw, spotIsOn),
                        .blending = draw.blending(),
                        .depthTested = !draw.material->alwaysInFront};
    const DrawnTextures textures = texturesOf(draw);
    std::ranges::transform(textures, kind.sampling.begin(), SamplingKind::of);
    return kind;
}

}  // namespace engine::gl
