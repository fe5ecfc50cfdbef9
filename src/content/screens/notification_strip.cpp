/*
 * Builds the strip for notifications on a canvas of its own below the client's object, and hands
 * the client the two texts and the strip itself. The whole strip is one button that opens the
 * notification, and it starts switched off.
 */
#include "content/screens/notification_strip.h"

#include "content/screens/pieces.h"
#include "game/services/reminders/push_client.h"

namespace content {

void addNotificationStrip(PushClient& client) {
    constexpr int inFrontOfTheScreens = -2;
    Object& canvas = client.object().addChild("NotificationArea");
    canvas.add<Canvas>({.depth = inFrontOfTheScreens});
    Object& strip = addWidget<ButtonWidget>(
                        canvas, "Strip", {Align::top, {0, 8}, {460, 76}},
                        Handler::of("openNotification", client, &PushClient::openNotification))
                        .object();
    strip.add<PictureWidget>({look::panel()});
    addPicture(strip, {Align::left, {16, -2}, {46, 46}}, icon("garage"));
    // The picture ends at 16 + 46 = 62, so both texts start at 74.
    client.titleText = addText(strip, Layout::filling({74, 10, 16, 40}),
                               look::outlined(20, Align::left, palette::yellow));
    client.bodyText =
        addText(strip, Layout::filling({74, 38, 16, 14}), look::outlined(16, Align::left));
    client.strip = strip;
    strip.setActive(false);
}

}  // namespace content
