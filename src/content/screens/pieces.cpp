/*
 * Puts together the framed boxes, texts, pictures and buttons that the menus share. The larger
 * pieces are made of the smaller ones: a heading or a button gets its words from addLabel(), which
 * in turn uses addText(). Functions return the part a caller goes on to fill or change, which for
 * a heading or a star bank is the text and not the frame.
 */
#include "content/screens/pieces.h"

#include "game/interface/localisation/localised_widgets.h"

namespace content {
namespace {

// As parts of a button's height.
constexpr float iconShare = 0.6f;
constexpr float letterShare = 0.4f;
constexpr float insetShare = 0.22f;

// The lower edge of a button is its shadow, so its face is this much above its middle.
constexpr float faceLift = 2;

Picture faceOf(Tone tone) {
    if (tone == Tone::blue) return look::button();
    const std::string color = tone == Tone::green ? "green" : "red";
    // The green and red pictures are cut with the blue one's border, so their corners and edges
    // have to measure the same.
    return Picture::load("img/panels/button_" + color).sliced(look::button().border());
}

}  // namespace

Picture icon(const std::string& name) {
    return Picture::load("img/icons/" + name);
}

TextWidget& addText(Object& parent, const Layout& layout, const TextStyle& style) {
    return addWidget<TextWidget>(parent, "Text", layout, {.style = style, .bestFit = true});
}

TextWidget& addLabel(Object& parent, const std::string& key, const Layout& layout,
                     const TextStyle& style) {
    TextWidget& label = addText(parent, layout, style);
    // Without a key the text gets no link to the string tables and stays as the caller sets it.
    if (!key.empty()) label.object().add<setLanguageString>(key);
    return label;
}

PictureWidget& addPicture(Object& parent, const Layout& layout, Picture picture) {
    return addWidget<PictureWidget>(parent, "Picture", layout,
                                    {.picture = std::move(picture), .keepsShape = true});
}

Object& addBox(Object& parent, std::string name, const Layout& layout) {
    return addWidget<PictureWidget>(parent, std::move(name), layout,
                                    {.picture = look::panel(), .blocksPointer = true})
        .object();
}

Object& addWell(Object& parent, const Layout& layout) {
    const Picture well = Picture::load("img/panels/well").sliced(Margins::all(14));
    return addWidget<PictureWidget>(parent, "Well", layout, {well}).object();
}

TextWidget& addHeading(Object& box, const std::string& key, float width) {
    const Picture band = Picture::load("img/panels/heading").sliced(Margins::sides(30, 0));
    // At 48 high and raised by 20, the band lies across the edge of the box, with 28 of it inside.
    Object& heading =
        addWidget<PictureWidget>(box, "Heading", {Align::top, {0, -20}, {width, 48}}, {band})
            .object();
    return addLabel(heading, key, Layout::filling({26, 4, 26, 10}),
                    {.size = 23, .color = palette::navy});
}

TextWidget& addStarBank(Object& parent, Align anchor, Vec2 offset) {
    Object& box = addBox(parent, "StarBank", {anchor, offset, {122, 54}});
    addPicture(box, {Align::left, {10, -2}, {36, 36}}, look::starOn());
    return addText(box, Layout::filling({48, 4, 12, 8}), look::outlined(23, Align::left));
}

Object& addButton(Object& parent, const Layout& layout, ButtonDefinition button) {
    // The name is taken before the handler is moved from on the next statement.
    const std::string name = "Button " + button.handler.name;
    Object& made =
        addWidget<ButtonWidget>(parent, name, layout, std::move(button.handler)).object();
    made.add<PictureWidget>({faceOf(button.tone)});

    // The height is read from the layout, so a caller has to state it there. A height of 58 gives
    // an inset of about 12.8, an icon of 34.8 and letters of 23.2.
    const float height = layout.size.y;
    const float inset = insetShare * height;
    const Vec2 iconSize(button.icon.empty() ? 0 : iconShare * height);
    if (layout.size.x < 2 * height) {
        addPicture(made, {Align::centre, {0, -faceLift}, iconSize}, icon(button.icon));
        return made;
    }
    if (!button.icon.empty())
        addPicture(made, {Align::left, {inset, -faceLift}, iconSize}, icon(button.icon));
    // With no icon its width counts as 0 and the words move left. The bottom margin is larger than
    // the top one by twice the lift, which centres the words on the face and not on the whole
    // button.
    addLabel(made, button.key,
             Layout::filling({inset + iconSize.x + 4, 2, inset, 2 + 2 * faceLift}),
             look::outlined(letterShare * height));
    return made;
}

}  // namespace content
