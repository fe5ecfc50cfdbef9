// The kinds of tree. Each has its foot at the origin and is about 11 m tall.
#pragma once

#include "content/models/kit/shape.h"

namespace content {

enum class TreeKind {
    pine,
    oak,
    birch,
    poplar,
    palm,
    blossom,
    bush,
    saguaro,
    pricklyPear,
    juniper,
    sagebrush
};

// In the order of TreeKind.
std::vector<SharedMesh> treeModels();

}  // namespace content
