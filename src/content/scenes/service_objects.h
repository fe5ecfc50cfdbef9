#pragma once

namespace content {

// Adds the templates of the objects that start-up makes once and that outlive every scene.
void registerServiceObjects();

}  // namespace content
