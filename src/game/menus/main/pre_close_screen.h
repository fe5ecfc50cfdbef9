// A quit panel that the back key opens and closes, for a menu that has no quit page of its own. It
// must sit outside `menu`, to go on running while that is hidden.
#pragma once

#include "engine/process_wide.h"
#include "engine/scene/object.h"
#include "game/prelude.h"

namespace game {

class PreCloseScreen : public Component {
public:
    static inline bool& isPreclose = processWide(false);  // the panel is open

    Ref<Object> PreClose, menu;
    std::string rateUrl;
    bool psCheck = false;  // closing the panel leaves the time scale alone

    void onFrame() override;

    void Resume();
    void Quito();
    void rateClick();

private:
    void open();

    bool isbaner = false;  // it has hidden a banner at some time
};

}  // namespace game
