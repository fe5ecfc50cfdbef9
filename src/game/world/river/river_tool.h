// Makes a river's surface: a strip along a chain of control objects, which are its children. Their
// scale is the river's half-width there, and their CurvePoint gives its colour. The texture runs
// once along each span, and once from bank to bank.
#pragma once

#include <optional>

#include "engine/geometry/mesh.h"
#include "engine/render/material.h"
#include "game/world/river/cubic_spline.h"

namespace game {

class CurvePoint : public Component {
public:
    float GizmoSize = 0.25f;
    float width = 0;  // as last drawn
    Color color;

    void drawAids();
};

// A sample of the middle line, with its left and right bank.
struct Point {
    Vec3 p, c1, c2;
};

class RiverTool : public Component {
public:
    float Smoothness = 1;  // 0 straight, 1 one curve
    int segment = 2;       // samples a span
    float MeshWidth = 1;   // added to every half-width
    bool showGizmos = true;
    float gizmoSize = 1;
    bool UpdateMesh = true;  // rebuilds the mesh every frame
    std::vector<Ref<Object>> points;

    std::vector<Point> P;
    SharedMesh mesh;
    SharedMaterial mat;

    void beforeFirstFrame() override;
    void onFrame() override;

    // ---- For making a map

    // Names the object, and gives it a view, a mesh and a material.
    void init();
    virtual std::string getSceneName() const { return {}; }

    // Builds the mesh once, and leaves it so.
    void bake();

    // These add to the debug drawing.
    void drawAids() const;
    void drawNormal() const;

    static Vec3 getNormal(const Point& sample, const Point& next);

private:
    void rebuild();
    bool getPfromNP();
    void makeMesh();

    std::optional<CubicSpline> spline;
    std::vector<Vec3> np;
    std::vector<Color> tempcolors;
};

class IRiverTool : public RiverTool {};
class ICurvePoint : public CurvePoint {};

}  // namespace game
