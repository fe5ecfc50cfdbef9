/*
 * Each rebuild passes the control objects through the spline into np, widens these samples into
 * banks and colours in P and tempcolors, and joins the banks into a new mesh for the view. onFrame
 * does so while UpdateMesh is set; bake() does so once and clears the flag. Positions stay local
 * to the river's object throughout, and drawAids turns them into world space.
 */
#include "game/world/river/river_tool.h"

#include "engine/render/graphics.h"
#include "engine/render/mesh_view.h"
#include "engine/scene/world.h"

namespace game {
namespace {

// Below the spline's own limit of 100, so GetCubicPoints never changes segment and i / segment in
// getPfromNP finds the right span.
constexpr int mostSamplesPerSpan = 30;
constexpr Color yellow{1, 1, 0};

float meanScale(const Object& object) {
    return dot(object.localScale(), Vec3(1)) / 3;
}

}  // namespace

void CurvePoint::drawAids() {
    width = meanScale(object());
    debugDrawing().sphere(object().position(), GizmoSize, colors::blue, Fill::solid);
}

void RiverTool::beforeFirstFrame() {
    if (UpdateMesh) spline.emplace(points, segment, Smoothness, true);
}

void RiverTool::onFrame() {
    if (UpdateMesh && points.size() >= 2) rebuild();
}

void RiverTool::init() {
    object().setName("River" + std::to_string(world().findAll<RiverTool>().size()) +
                     getSceneName());
    mesh = share(Mesh{});
    mat = makeMaterial();
    object().add<MeshView>(mesh, mat);
}

void RiverTool::bake() {
    // Made afresh, since beforeFirstFrame makes a spline only if UpdateMesh is set, and may not
    // have run yet.
    spline.emplace(points, segment, Smoothness, true);
    rebuild();
    UpdateMesh = false;
}

void RiverTool::rebuild() {
    segment = std::clamp(segment, 1, mostSamplesPerSpan);
    Smoothness = clamp01(Smoothness);
    if (!spline) return;
    spline->updateSegment(segment);
    spline->updateSmoothness(Smoothness);
    spline->updatePointsByGameobjects(points);
    np = Smoothness == 0   ? spline->GetLinearPoints()
         : Smoothness == 1 ? spline->GetCubicPoints()
                           : spline->GetBazierPoints(Smoothness);
    // Two points with segment 1 give only 2 samples, and the mesh then stays as it was.
    if (np.size() < 3 || !getPfromNP()) return;
    makeMesh();
    if (const Ref<MeshView> view = object().get<MeshView>(); view && mat) {
        // makeMesh puts a new mesh in place of the old, which the view would otherwise go on
        // showing.
        view->setMesh(mesh);
        view->setMaterial(mat);
    }
}

// False if a control object lacks its CurvePoint.
bool RiverTool::getPfromNP() {
    P.clear();
    tempcolors.clear();
    // Serves the first sample, whose fraction is 0.
    float halfWidth = meanScale(*points[0]) + MeshWidth;
    for (std::size_t i = 0; i < np.size(); ++i) {
        const std::size_t span = i / segment;
        // The last sample falls on the last point: with 3 points and segment 5, i = 10 gives span
        // 2, and `to` is held at that same point.
        const Object &from = *points[span], &to = *points[std::min(span + 1, points.size() - 1)];
        if (!from.get<CurvePoint>() || !to.get<CurvePoint>()) return false;
        const float fraction = static_cast<float>(i % segment) / segment;
        if (fraction > 0)
            halfWidth =
                lerp(meanScale(from), meanScale(to), smoothStep(0, 1, fraction)) + MeshWidth;
        // The last sample has no successor and takes the direction of the step before it.
        const Vec3 flow = i + 1 < np.size() ? np[i + 1] - np[i] : np[i] - np[i - 1];
        const Vec3 toBank = unit(cross(flow, worldUp)) * halfWidth;
        P.push_back({np[i], np[i] + toBank, np[i] - toBank});
        tempcolors.push_back(
            lerp(from.get<CurvePoint>()->color, to.get<CurvePoint>()->color, fraction));
    }
    return true;
}

void RiverTool::makeMesh() {
    if (!mesh) return;
    Mesh strip;
    for (std::uint32_t k = 0; k < P.size(); ++k) {
        const float along = static_cast<float>(k) / segment;
        strip.addVertex({.position = P[k].c1, .uv = {along, 0}, .color = tempcolors[k]});
        strip.addVertex({.position = P[k].c2, .uv = {along, 1}, .color = tempcolors[k]});
        if (k + 1 == P.size()) break;
        // Sample k owns vertices 2k and 2k + 1. For k = 1 the triangles are 2, 4, 3 and 3, 4, 5,
        // which wind the same way.
        strip.addTriangle(2 * k, 2 * k + 2, 2 * k + 1);
        strip.addTriangle(2 * k + 1, 2 * k + 2, 2 * k + 3);
    }
    strip.smoothNormals();
    mesh = share(std::move(strip));
}

void RiverTool::drawAids() const {
    // The sizes differ after getPfromNP has given up midway, and P is then incomplete.
    if (!UpdateMesh || !showGizmos || P.size() != np.size()) return;
    const Pose& frame = object().pose();
    for (std::size_t i = 0; i < P.size(); ++i) {
        const Point &sample = P[i], &next = P[i + 1 < P.size() ? i + 1 : i - 1];
        debugDrawing().sphere(frame.toWorld(sample.c1), gizmoSize * 0.2f, colors::green);
        debugDrawing().sphere(frame.toWorld(sample.c2), gizmoSize * 0.2f, colors::red);
        debugDrawing().line(frame.toWorld(sample.p), frame.toWorld(next.p), yellow);
        debugDrawing().sphere(frame.toWorld(sample.p), gizmoSize * 0.1f, yellow, Fill::solid);
    }
}

void RiverTool::drawNormal() const {
    if (!mesh) return;
    for (const Vertex& vertex : mesh->vertices) {
        const Vec3 foot = object().position() + vertex.position;
        debugDrawing().line(foot, foot + vertex.normal);
    }
}

Vec3 RiverTool::getNormal(const Point& sample, const Point& next) {
    return unit(cross(sample.c1 - sample.c2, sample.c1 - next.c1));
}

}  // namespace game
