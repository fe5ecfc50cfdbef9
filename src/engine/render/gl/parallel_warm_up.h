// Programs built and first drawn on other threads, each with a context that shares the game's. A
// software driver compiles most of a program at its first draw in each state, 40 to 200 ms with an
// empty cache on disk, and writes what it compiled to that cache, where the game's own context then
// finds it in a few milliseconds.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <span>

#include "engine/platform/window.h"
#include "engine/render/gl/program.h"

namespace engine::gl {

struct WarmUpSample {
    Draw draw;  // its material and maps outlive the warm-up
    bool spotIsOn = false;
    bool intoWindow = false;           // else into a picture like the screen's
    std::array<GLuint, 3> textures{};  // for each unit, uploaded; 0 for none
};

// What each sample draws, wherever it is warmed up: a speck of the screen.
Mesh sampleSpeck();

using BuiltPrograms = std::map<Variant, std::unique_ptr<Program>>;

class ParallelWarmUp {
public:
    explicit ParallelWarmUp(Window& window) : window_(window) {}

    // A program for each variant among the samples, each of which has been drawn once. The caller's
    // thread waits for all and must not use OpenGL meanwhile, so that no object is ever used by two
    // contexts at once. Gives none where no context can be shared.
    BuiltPrograms run(std::span<const WarmUpSample> samples);

private:
    Window& window_;
};

}  // namespace engine::gl
