/*
 * Turns a recipe into live objects: makes a root under the parent or at the top level, fills it,
 * then places it. The path version finds the recipe first and returns an empty Ref if there is
 * none.
 */
#include "engine/scene/template.h"

#include "engine/log.h"
#include "engine/scene/resources.h"
#include "engine/scene/world.h"

namespace engine {

Object& instantiate(const Template& recipe, const Placement& placement) {
    require(static_cast<bool>(recipe), "an empty template was instantiated", recipe.name);
    const std::string name = placement.name.empty() ? recipe.name + "(Clone)" : placement.name;
    Object& root = placement.parent ? placement.parent->addChild(name) : createObject(name);
    // Wrapped in a build so that no component wakes before the tree is whole and placed. Position
    // and rotation come after the recipe and so override what it set on the root.
    world().build([&] {
        recipe.build(root);
        if (placement.position) root.setPosition(*placement.position);
        if (placement.rotation) root.setRotation(*placement.rotation);
    });
    return root;
}

Ref<Object> instantiate(std::string_view path, const Placement& placement) {
    if (const auto recipe = resources().find<Template>(path))
        return instantiate(*recipe, placement);
    logWarning("there is no template \"{}\"", path);
    return {};
}

}  // namespace engine
