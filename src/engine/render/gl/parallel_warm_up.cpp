#include "engine/render/gl/parallel_warm_up.h"

#include <atomic>
#include <exception>
#include <optional>
#include <thread>
#include <vector>

#include "engine/render/gl/draw_state.h"
#include "engine/render/gl/mesh_copy.h"
#include "engine/render/gl/pass_uniforms.h"
#include "engine/render/gl/screen.h"

namespace engine::gl {
namespace {

// The game keeps one pool of memory for all its threads, so the helpers' compilers wait for each
// other's allocations: beyond four the warm-up got no faster, and each context adds to the peak.
constexpr std::size_t mostHelpers = 4;

// Each sample has a program of its own, so that the driver's work for a variant's several samples
// is shared out too, and no program is ever used by two contexts at once.
struct Job {
    const WarmUpSample* sample;
    std::unique_ptr<Program> program;
};

// What a helper's context draws its samples with: a speck of the screen, in one of the kinds of
// picture that the game's context draws into.
class Easel {
public:
    Easel() {
        setFixedState();
        const Mesh speck = sampleSpeck();
        speck_.refill(speck);
        indexCount_ = speck.indices.size();
        const PassUniforms uniforms;
        glBindBufferBase(GL_UNIFORM_BUFFER, passBlockBinding, passBlock_);
        glBufferData(GL_UNIFORM_BUFFER, sizeof uniforms, &uniforms, GL_STREAM_DRAW);
    }

    void draw(const Program& program, const WarmUpSample& sample) {
        bindTarget(sample.intoWindow);
        glViewport(0, 0, 1, 1);
        program.use(sample.draw);
        for (GLuint unit = 0; unit < sample.textures.size(); ++unit) {
            if (sample.textures[unit] == 0) continue;
            glActiveTexture(GL_TEXTURE0 + unit);
            glBindTexture(GL_TEXTURE_2D, sample.textures[unit]);
        }
        setBlending(sample.draw.blending());
        setDepth(sample.draw);
        setFaces(sample.draw);
        speck_.draw(GL_TRIANGLES, 0, indexCount_);
    }

private:
    void bindTarget(bool intoWindow) {
        if (intoWindow) return Canvas::bindWindow();
        if (!screen_) screen_.emplace(glm::ivec2(1));
        screen_->canvas.bind();
    }

    MeshCopy speck_;
    std::size_t indexCount_ = 0;
    BufferHandle passBlock_;
    std::optional<Screen> screen_;
};

// Takes the next job that no other helper has taken, until none is left.
void work(SharedContext& context, std::vector<Job>& jobs, std::atomic<std::size_t>& next) {
    context.takeOnThisThread();
    {
        Easel easel;
        for (std::size_t taken = next++; taken < jobs.size(); taken = next++) {
            Job& job = jobs[taken];
            job.program =
                std::make_unique<Program>(Variant::of(job.sample->draw, job.sample->spotIsOn));
            easel.draw(*job.program, *job.sample);
        }
        glFinish();  // all is compiled and drawn before the game's context takes the programs
    }
    context.letGo();
}

}  // namespace

Mesh sampleSpeck() {
    Mesh speck;
    addCard(speck, {.centre = Vec3(0), .right = worldRight, .up = -worldUp});
    return speck;
}

BuiltPrograms ParallelWarmUp::run(std::span<const WarmUpSample> samples) {
    std::vector<Job> jobs;
    for (const WarmUpSample& sample : samples) jobs.push_back({.sample = &sample});
    std::vector<std::unique_ptr<SharedContext>> contexts;
    while (contexts.size() < std::min(mostHelpers, jobs.size())) {
        std::unique_ptr<SharedContext> context = window_.shareContext();
        if (!context) break;
        contexts.push_back(std::move(context));
    }
    if (contexts.empty()) return {};

    std::atomic<std::size_t> next = 0;
    std::vector<std::exception_ptr> failures(contexts.size());
    {
        std::vector<std::jthread> helpers;
        for (std::size_t helper = 0; helper < contexts.size(); ++helper)
            helpers.emplace_back([&, helper] {
                try {
                    work(*contexts[helper], jobs, next);
                } catch (...) {
                    contexts[helper]->letGo();
                    failures[helper] = std::current_exception();
                }
            });
    }
    for (const std::exception_ptr& failure : failures)
        if (failure) std::rethrow_exception(failure);

    BuiltPrograms built;
    for (Job& job : jobs)
        built.try_emplace(Variant::of(job.sample->draw, job.sample->spotIsOn),
                          std::move(job.program));
    return built;
}

}  // namespace engine::gl
