// How finely a terrain, its trees and its grass are drawn. Distances are metres from the eye.
#pragma once

namespace engine {

struct TerrainQuality {
    // How far the drawn ground may stray from the true one, in fiftieths of a pixel of a screen
    // 720 pixels high.
    float pixelError = 50;
    // Beyond this many triangles in a view the ground forgives more error; 0 for no limit.
    int mostGroundTriangles = 0;

    // The ground's filling is the dearest of a frame's. Drawn before all else, it starts while the
    // rest is still being handed over, instead of once the nearer things hide some of it. Where the
    // filling bounds a frame, as on low in software, that is done sooner.
    bool groundFirst = false;

    // The detail texture has faded out here, and leaves the colour map alone.
    float baseMapDistance = 800;

    float treeDistance = 2000;
    float treeBillboardDistance = 40;  // from here on, a tree gives way to a picture of it
    float treeFadeLength = 20;         // over this stretch

    float grassDistance = 150;
    float grassDensity = 0.4f;  // in [0, 1]
};

}  // namespace engine
