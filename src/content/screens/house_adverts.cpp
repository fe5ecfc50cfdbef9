#include "content/screens/house_adverts.h"

#include "engine/ui/widgets/screen_picture.h"

namespace content {

Object& createAdvertPlace(std::string name) {
    Object& place = createObject(std::move(name));
    place.add<ScreenPicture>();
    return place;
}

}  // namespace content
