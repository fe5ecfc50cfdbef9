/*
 * Makes a named object with a picture that keeps its shape and the handler that goes with it.
 */
#include "content/screens/house_adverts.h"

#include "engine/ui/widgets/screen_picture.h"
#include "game/services/cross_promotion/xpz_handler.h"

namespace content {

Object& createAdvertPlace(std::string name) {
    Object& place = createObject(std::move(name));
    place.add<ScreenPicture>().keepsShape = true;
    place.add<XPZ_Handler>();
    return place;
}

}  // namespace content
