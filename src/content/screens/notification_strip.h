#pragma once

#include "content/prelude.h"

namespace game {
class PushClient;
}

namespace content {

// Gives the client the strip along the top of the screen on which it shows a notification.
void addNotificationStrip(PushClient& client);

}  // namespace content
