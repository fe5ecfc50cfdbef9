/*
 * Photographs each screen in a visit of its own, so that a DriverError on one route leaves the
 * others to run.
 */
#include "driver/screens.h"

#include "gallery/album.h"

namespace tools {

void addScreens(Album& album) {
    for (const ScreenRoute& screen : screenRoutes()) {
        const std::string name = "screens/" + std::string(screen.name);
        album.visit({name}, [&](Driver& driver) {
            screen.approach(driver);
            screen.open(driver);
            driver.run(1.5);
            album.take(driver, name);
        });
    }
}

}  // namespace tools
