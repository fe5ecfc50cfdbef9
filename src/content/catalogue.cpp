/*
 * Registers the game's content in one call, from the skin to the flight scenes. Registering the
 * garage, for instance, hands over a name and a builder function, and builds nothing yet.
 */
#include "content/catalogue.h"

#include "content/garage/garage_scene.h"
#include "content/garage/showrooms.h"
#include "content/helicopters/fleet.h"
#include "content/missions/missions.h"
#include "content/scenes/flight_scene.h"
#include "content/scenes/menu_scene.h"
#include "content/scenes/service_objects.h"
#include "content/screens/skin.h"

namespace content {

void registerAll() {
    registerSkin();
    registerHelicopters();
    registerServiceObjects();
    registerMissions();
    registerMenuScene();
    registerGarageScene();
    registerShowrooms();
    registerFlightScenes();
}

}  // namespace content
