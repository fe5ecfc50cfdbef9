/*
 * Draws each surface of a model at the level of detail that its distance calls for, and tests
 * whether a line of sight is stopped by the model. Both use the pose that the object is drawn at:
 * drawing places the bounds in the world to measure distances, while the sight test takes the line
 * into the model's own space. Those bounds come from the surfaces' level 0 meshes and must be
 * measured again when one of them changes.
 */
#include "engine/render/mesh_view.h"

namespace engine {
namespace {

// The line meets the front of a triangle if it passes inside all three of its edges.
bool meetsFront(const Mesh& mesh, std::uint32_t firstIndex, std::uint32_t indexCount, Vec3 origin,
                Vec3 direction) {
    const auto end = mesh.indices.begin() + firstIndex + indexCount;
    for (auto index = mesh.indices.begin() + firstIndex; index != end; index += 3) {
        const auto corner = [&](int number) {
            return mesh.vertices[index[number]].position - origin;
        };
        const Vec3 a = corner(0), b = corner(1), c = corner(2);
        const auto inside = [&](Vec3 from, Vec3 to) {
            // Zero counts as inside, so a line through an edge that two triangles share does not
            // slip between them.
            return dot(cross(from, to), direction) <= 0;
        };
        // The last test asks that the origin lie on the front side, which also rules out triangles
        // behind it. With the direction (0, 0, -1) and corners (-1, -1, -2), (1, -1, -2) and (0,
        // 1, -2), the edges give -2, -1 and -1 and the last product is -8: a hit.
        if (inside(a, b) && inside(b, c) && inside(c, a) && dot(cross(a, b), c) < 0) return true;
    }
    return false;
}

// A mesh in parts is looked through only where the line passes through a part's bounds: a line
// across a city meets a few of its blocks.
bool meetsFront(const Mesh& mesh, Vec3 origin, Vec3 direction) {
    if (!mesh.isParted())
        return meetsFront(mesh, 0, static_cast<std::uint32_t>(mesh.indices.size()), origin,
                          direction);
    return std::ranges::any_of(mesh.parts, [&](const MeshPart& part) {
        return part.bounds.meetsRay(origin, direction) &&
               meetsFront(mesh, part.firstIndex, part.indexCount, origin, direction);
    });
}

}  // namespace

// The flags start false, as any material may be shared. Their number is read from model_, which is
// declared before them and so is already filled.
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
    // setMaterial clears the flag, so it can be set only after the copy is in place. Later calls
    // then return the same copy.
    ownsMaterial_[surface] = true;
    return *material(surface);
}

// A mesh in parts is drawn at each level where its parts lie, one that is not where the whole lies.
void MeshView::queue(DrawQueue& queue, const View& view, float reach) {
    const Pose pose = object().drawnPose();
    const Bounds placed = ownBounds_.placed(pose);
    const float toNearest = placed.distanceTo(view.eye());
    const float toCentre = distance(placed.centre(), view.eye());
    const float shown = std::min(reach, model_.visibleDistance);
    for (std::size_t surface = 0; surface < surfaceCount(); ++surface) {
        // A transparent surface is queued with the distance to the centre and others with that to
        // the nearest point, but a whole mesh's level goes by the nearest point either way.
        Draw draw{.material = material(surface).get(),
                  .distance = material(surface)->transparent() ? toCentre : toNearest,
                  .ownToWorld = pose.matrix(),
                  .opacity = opacity};
        for (std::size_t level = 0; level <= model_.farLevels.size(); ++level) {
            draw.mesh = meshAt(level, surface);
            if (!draw.mesh || !*draw.mesh) continue;
            const Span span = spanOf(level, shown);
            if ((*draw.mesh)->isParted())
                queue.addSeenParts(draw, pose, view, span);
            else if (span.holds(toNearest))
                queue.add(draw);
        }
    }
}

void MeshView::listSamples(std::vector<Draw>& samples) const {
    for (const Surface& surface : model_.surfaces)
        samples.push_back({.material = surface.material.get(), .opacity = opacity});
}

bool MeshView::blocks(Sightline line) const {
    const Pose pose = object().drawnPose();
    const Vec3 origin = pose.toOwn(line.origin);
    // Two points are converted and subtracted, since a direction must not be moved by the object's
    // position. The cross product below is a distance only if this has length 1.
    const Vec3 direction = unit(pose.toOwn(line.origin + line.direction) - origin);
    const float miss = length(cross(ownBounds_.centre() - origin, direction));
    // Half the diagonal is the radius of a sphere round the bounds. A line that misses it spares
    // the search through the triangles.
    return miss <= length(ownBounds_.size()) / 2 &&
           std::ranges::any_of(model_.surfaces, [&](const Surface& surface) {
               return surface.mesh && surface.material->shading == Shading::lit &&
                      !surface.material->transparent() &&
                      meetsFront(*surface.mesh, origin, direction);
           });
}

void MeshView::copyTo(Object& copy) const {
    MeshView& twin = copy.add<MeshView>(model_);
    twin.opacity = opacity;
    twin.setEnabled(isEnabled());
    // The twin starts out sharing all materials. Without copies of the owned ones, a colour set on
    // one view would show on the other.
    for (std::size_t surface = 0; surface < surfaceCount(); ++surface)
        if (ownsMaterial_[surface]) twin.ownMaterial(surface);
}

bool MeshView::isInView(const Camera&, const View& view, float reach) const {
    const Bounds placed = bounds();
    return view.sees(placed) &&
           placed.distanceTo(view.eye()) <= std::min(reach, model_.visibleDistance);
}

const SharedMesh* MeshView::meshAt(std::size_t level, std::size_t surface) const {
    if (level == 0) return &model_.surfaces[surface].mesh;
    const std::vector<SharedMesh>& meshes = model_.farLevels[level - 1].meshes;
    return surface < meshes.size() ? &meshes[surface] : nullptr;
}

// With far levels from 50 and 200 and a limit of 150, level 0 gets 0 to 50 and level 1 gets 50 to
// 150. Level 2 gets 200 to 150, which ends before it starts.
Span MeshView::spanOf(std::size_t level, float shown) const {
    const std::vector<FarLevel>& levels = model_.farLevels;
    return {level == 0 ? 0 : levels[level - 1].from,
            level < levels.size() ? std::min(levels[level].from, shown) : shown};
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
