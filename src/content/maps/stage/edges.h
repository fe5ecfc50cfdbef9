#pragma once

namespace content {

// Makes the volumes that push the helicopter back from the edge of a map, and the striped band that
// shows while it is out of bounds.
void addEdges();

}  // namespace content
