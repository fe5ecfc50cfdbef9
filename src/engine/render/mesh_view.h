// Shows a model where its object is. Meshes and materials are shared between views until one of
// them asks for a material of its own. Each surface is one draw call.
#pragma once

#include "engine/render/drawable.h"

namespace engine {

struct Surface {
    SharedMesh mesh;  // none: nothing to draw
    SharedMaterial material;
};

// Simpler meshes for the surfaces of a model, in their order. Those left out are not drawn.
struct FarLevel {
    float from = 0;  // metres from the eye
    std::vector<SharedMesh> meshes;
};

struct Model {
    std::vector<Surface> surfaces;
    std::vector<FarLevel> farLevels;  // nearest first
    float visibleDistance = INFINITY;
};

class MeshView : public Drawable {
public:
    using Definition = Model;

    explicit MeshView(Model model);
    MeshView(SharedMesh mesh, SharedMaterial material)
        : MeshView(Model{{{std::move(mesh), std::move(material)}}}) {}

    // Fades the whole model, whatever its materials.
    float opacity = 1;

    const Model& model() const { return model_; }
    std::size_t surfaceCount() const { return model_.surfaces.size(); }
    void setMesh(SharedMesh mesh, std::size_t surface = 0);

    // A change to this one shows on all that share it.
    const SharedMaterial& material(std::size_t surface = 0) const;
    void setMaterial(SharedMaterial material, std::size_t surface = 0);

    // From the first call on, the surface has a copy of its material for itself.
    Material& ownMaterial(std::size_t surface = 0);

    Color color() const { return material()->color; }
    void setColor(Color color) { ownMaterial().color = color; }

    // In the world.
    Bounds bounds() const { return ownBounds_.placed(object().drawnPose()); }

    void queue(DrawQueue& queue, const View& view, float reach) override;
    void listSamples(std::vector<Draw>& samples) const override;
    bool blocks(Sightline line) const override;
    void copyTo(Object& copy) const override;

private:
    bool isInView(const Camera& camera, const View& view, float reach) const override;
    // Level 0 is the model's own, and those after it its far levels.
    const SharedMesh* meshAt(std::size_t level, std::size_t surface) const;
    // Where a level is drawn, up to `shown`.
    Span spanOf(std::size_t level, float shown) const;
    void requireSurface(std::size_t surface) const;
    void measure();

    Model model_;
    std::vector<bool> ownsMaterial_;
    Bounds ownBounds_;
};

}  // namespace engine
