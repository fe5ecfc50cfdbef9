// A recipe for a tree of objects. Its function is given an empty root at the origin and builds the
// tree whole; only then is the instance put in its place, and only then do its callbacks run.
#pragma once

#include "engine/scene/object.h"

namespace engine {

struct Template {
    std::string name;
    std::function<void(Object& root)> build;

    explicit operator bool() const { return build != nullptr; }
};

// What is left out stays as the template made it, within the parent if there is one.
struct Placement {
    std::optional<Vec3> position;
    std::optional<Quat> rotation;
    Object* parent = nullptr;
    std::string name;  // by default the template's, plus "(Clone)"
};

Object& instantiate(const Template& recipe, const Placement& placement = {});

// From the template among the resources; empty, with a warning, when there is none at that path.
Ref<Object> instantiate(std::string_view path, const Placement& placement = {});

}  // namespace engine
