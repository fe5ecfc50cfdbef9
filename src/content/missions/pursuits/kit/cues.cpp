/*
 * Runs an action a single time, in the first frame in which its condition holds. Each call adds
 * one polling component to its owner, and the car helpers are built on the same call.
 */
#include "content/missions/pursuits/kit/cues.h"

#include "game/core/state/phase.h"

namespace content {
namespace {

class Cue : public Component {
public:
    Cue(std::function<bool()> moment, std::function<void()> action)
        : moment_(std::move(moment)), action_(std::move(action)) {}

    void onFrame() override {
        if (!moment_()) return;
        // Before the action, so that the cue is already spent whatever the action sets going.
        setEnabled(false);
        action_();
    }

private:
    std::function<bool()> moment_;
    std::function<void()> action_;
};

}  // namespace

void when(Object& owner, std::function<bool()> moment, std::function<void()> action) {
    owner.add<Cue>(std::move(moment), std::move(action));
}

void setOffWhen(const MissionCar& car, std::function<bool()> moment) {
    car.driver.driving = false;
    // The driver is captured by itself, because the MissionCar may be a local that is gone when
    // the moment comes.
    when(car.object, std::move(moment), [&driver = car.driver] { driver.driving = true; });
}

void setOffWithThePlayer(const MissionCar& car) {
    setOffWhen(car, isInGame);
}

}  // namespace content
