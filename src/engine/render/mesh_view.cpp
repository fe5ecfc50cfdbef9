#include "engine/render/mesh_view.h"

namespace engine {

MeshView::MeshView(Model model) : model_(std::move(model)), ownsMaterial_(surfaceCount()) {
    for (Surface& surface : model_.surfaces)
        require(surface.material != nullptr, "a surface has no material");
    measure();
}

void MeshView::setMesh(SharedMesh mesh, std::size_t surface) {
    requireSurface(surface);
    model_.surfaces[surface].mesh = std::move(mesh);
    measure();
}

const SharedMaterial& MeshView::material(std::size_t surface) const {
    requireSurface(surface);
    return model_.surfaces[surface].material;
}

void MeshView::setMaterial(SharedMaterial material, std::size_t surface) {
    requireSurface(surface);
    require(material != nullptr, "a surface has no material");
    model_.surfaces[surface].material = std::move(material);
    ownsMaterial_[surface] = false;
}

Material& MeshView::ownMaterial(std::size_t surface) {
    requireSurface(surface);
    if (!ownsMaterial_[surface]) setMaterial(makeMaterial(*material(surface)), surface);
    ownsMaterial_[surface] = true;
    return *material(surface);
}

void MeshView::queue(DrawQueue& queue, const View& view) {
    const Pose pose = object().drawnPose();
    const Bounds placed = ownBounds_.placed(pose);
    const float toNearest = placed.distanceTo(view.eye());
    const float toCentre = distance(placed.centre(), view.eye());
    for (std::size_t surface = 0; surface < surfaceCount(); ++surface) {
        const SharedMesh* mesh = meshAt(toNearest, surface);
        if (!mesh || !*mesh) continue;
        queue.add({.material = material(surface).get(),
                   .distance = material(surface)->transparent() ? toCentre : toNearest,
                   .mesh = mesh,
                   .ownToWorld = pose.matrix(),
                   .opacity = opacity});
    }
}

void MeshView::listSamples(std::vector<Draw>& samples) const {
    for (const Surface& surface : model_.surfaces)
        samples.push_back({.material = surface.material.get(), .opacity = opacity});
}

void MeshView::copyTo(Object& copy) const {
    MeshView& twin = copy.add<MeshView>(model_);
    twin.opacity = opacity;
    twin.setEnabled(isEnabled());
    for (std::size_t surface = 0; surface < surfaceCount(); ++surface)
        if (ownsMaterial_[surface]) twin.ownMaterial(surface);
}

bool MeshView::isInView(const Camera&, const View& view, float reach) const {
    const Bounds placed = bounds();
    return view.sees(placed) &&
           placed.distanceTo(view.eye()) <= std::min(reach, model_.visibleDistance);
}

const SharedMesh* MeshView::meshAt(float distance, std::size_t surface) const {
    const SharedMesh* mesh = &model_.surfaces[surface].mesh;
    for (const FarLevel& level : model_.farLevels)
        if (distance >= level.from)
            mesh = surface < level.meshes.size() ? &level.meshes[surface] : nullptr;
    return mesh;
}

void MeshView::requireSurface(std::size_t surface) const {
    require(surface < surfaceCount(), "a model has no such surface");
}

void MeshView::measure() {
    ownBounds_ = {};
    for (const Surface& surface : model_.surfaces)
        if (surface.mesh) ownBounds_.include(surface.mesh->bounds());
}

}  // namespace engine
