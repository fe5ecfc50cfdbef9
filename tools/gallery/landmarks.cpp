// Each landmark from the air and from low down, at every quality level, as the player would see it.
#include <fmt/core.h>

#include "driver/pilot/pilot.h"
#include "driver/routes.h"
#include "driver/tours.h"
#include "gallery/album.h"
#include "game/helicopter/camera/camera_move.h"

namespace tools {
namespace {

using namespace engine;

constexpr float airHeight = 300, airDistance = 400, lowHeight = 5;

struct Viewpoint {
    std::string name;
    Vec3 eye;
    Vec3 target;
};

std::string nameOf(const Tour& tour, const Landmark& landmark, std::string_view view) {
    return fmt::format("{}/{}_{}", tour.name, landmark.name, view);
}

std::array<Viewpoint, 2> viewpointsOf(const Tour& tour, const Landmark& landmark) {
    const content::Place place{landmark.position, landmark.heading};
    const Vec3 target = place.above(landmark.height);
    Vec3 low = place.ahead(-landmark.distance);
    low.y = Pilot::highestGround(low, low) + lowHeight;
    return {{{nameOf(tour, landmark, "air"), place.ahead(-airDistance).above(airHeight), target},
             {nameOf(tour, landmark, "low"), low, target}}};
}

// The helicopter hovers near the eye, since things are shown by their distance from it.
void lookFrom(Driver& driver, const Viewpoint& view) {
    constexpr float helicopterAhead = 15, helicopterAside = 7, helicopterBelow = 1;
    const Vec3 sight = unit(view.target - view.eye);
    driver.place(view.eye + sight * helicopterAhead +
                     unit(cross(worldUp, sight)) * helicopterAside - worldUp * helicopterBelow,
                 headingOf(sight));
    const Ref<game::CameraMove> camera = findOn<game::CameraMove>("Main Camera");
    camera->setEnabled(false);
    camera->object().setPosition(view.eye);
    camera->object().lookAt(view.target);
    camera->object().markJump();
}

// The lower levels have a folder each, beside the maps'.
void photograph(Album& album, Driver& driver, const Viewpoint& view) {
    for (const Quality& quality : qualities) {
        lookFrom(driver, view);
        quality.apply();
        driver.run(0.2);
        const bool best = &quality == &qualities.front();
        album.take(driver, best ? view.name : fmt::format("{}/{}", quality.name, view.name),
                   quality);
    }
}

}  // namespace

void addLandmarks(Album& album) {
    for (const Tour& tour : tours()) {
        std::vector<std::string> names;
        for (const Landmark& landmark : tour.landmarks)
            for (const char* view : {"air", "low"}) names.push_back(nameOf(tour, landmark, view));
        album.visit(names, [&](Driver& driver) {
            enterFreeFlight(driver, tour.map().number);
            driver.run(8);  // until the opening texts have gone
            for (const Landmark& landmark : tour.landmarks)
                for (const Viewpoint& view : viewpointsOf(tour, landmark))
                    if (album.wants(view.name)) photograph(album, driver, view);
        });
    }
}

}  // namespace tools
