// Keeps the ground of a busy view near a budget of triangles. While views take more, the next one
// forgives more error, and that wears off again over lighter ones, so only the heaviest views of a
// flight are cut more coarsely, and by no more than they must. A view's triangles follow the error
// forgiven about inversely, so each view moves the factor halfway toward what would have met the
// budget: as a view's count jumps, the ground does not flicker between two cuts.
#pragma once

#include <cstddef>

namespace engine {

class GroundBudget {
public:
    // By how much the next view multiplies the error it forgives.
    float scale() const { return scale_; }

    // What the last view took, of at most `most`; 0 is no limit.
    void record(std::size_t triangles, std::size_t most);

private:
    float scale_ = 1;
};

}  // namespace engine
