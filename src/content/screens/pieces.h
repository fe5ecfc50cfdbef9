// What the menus and dialogs are put together from. Sizes are in canvas units. A `key` names a text
// of the string tables; every text shrinks to fit its place, since languages differ in length.
#pragma once

#include "content/screens/look.h"
#include "engine/ui/widgets/canvas.h"
#include "engine/ui/widgets/controls.h"
#include "engine/ui/widgets/displays.h"

namespace content {

// Green leads on, red gives up, and blue is all the rest.
enum class Tone { blue, green, red };

struct ButtonDefinition {
    Handler handler;
    std::string icon;  // in img/icons
    std::string key;
    Tone tone = Tone::blue;
};

Picture icon(const std::string& name);

// A text that the game fills in.
TextWidget& addText(Object& parent, const Layout& layout, const TextStyle& style);
TextWidget& addLabel(Object& parent, const std::string& key, const Layout& layout,
                     const TextStyle& style);

// It keeps its shape.
PictureWidget& addPicture(Object& parent, const Layout& layout, Picture picture);

// A framed panel, and a darker field to group things within one.
Object& addBox(Object& parent, std::string name, const Layout& layout);
Object& addWell(Object& parent, const Layout& layout);

// A yellow band across the top edge of a box; returns its text.
TextWidget& addHeading(Object& box, const std::string& key, float width = 260);

// A box with a star; returns the text for their number.
TextWidget& addStarBank(Object& parent, Align anchor, Vec2 offset);

// The height sizes the icon and the letters. Less than twice as wide, it shows only its icon.
Object& addButton(Object& parent, const Layout& layout, ButtonDefinition button);

}  // namespace content
