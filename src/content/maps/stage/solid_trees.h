// Makes a map's trees solid. There are far too many for a collider each, so a square of woodland
// gets one for all its trees when the helicopter first comes near.
#pragma once

#include <map>
#include <set>

#include "content/prelude.h"
#include "engine/render/terrain/forest.h"
#include "engine/scene/object.h"

namespace content {

class Woodland {
public:
    using Square = std::pair<int, int>;

    explicit Woodland(const std::vector<Tree>& trees);

    static Square squareAt(Vec3 point);

    // Slimmer than the trees look, so that brushing the leaves is forgiven. Empty for open land.
    Mesh solidsIn(Square square) const;

private:
    std::map<Square, std::vector<Tree>> trees_;
    std::vector<Mesh> solids_;  // for each kind
};

class SolidTrees : public Component {
public:
    explicit SolidTrees(std::shared_ptr<const Woodland> woodland)
        : woodland_(std::move(woodland)) {}

    void beforeFirstFrame() override { player_ = findObject("Player"); }
    void onStep() override;

private:
    void makeSolid(Woodland::Square square);

    std::shared_ptr<const Woodland> woodland_;
    Ref<Object> player_;
    std::set<Woodland::Square> solid_;
};

}  // namespace content
