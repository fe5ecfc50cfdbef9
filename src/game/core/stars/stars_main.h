// A map's ten bonus stars. They are shown in free flight, near the helicopter, until they have been
// taken; each is worth three stars in the bank.
#pragma once

#include "engine/scene/template.h"
#include "game/prelude.h"

namespace game {

class StarsMain;
class Write;

class StarsOne : public Component {
public:
    int ID = 0;  // unique over both maps
    bool Available = true;
    Ref<StarsMain> myStars;

    void onCreate() override;
    void beforeFirstFrame() override;
    void onTriggerBegin(Collider& other) override;

private:
    std::string storedKey() const { return "star-" + std::to_string(ID); }
};

// On "MainStars", with the stars below it.
class StarsMain : public Component {
public:
    int MapNumber = 1;
    Template balloonExplode;

    std::vector<Ref<StarsOne>> allStars;
    Ref<Write> myWrite;
    Ref<Object> player;
    int findStars = 0;

    void onCreate() override;
    void onFrame() override;

    void ActiveAllStars(bool yes);
    void GetOneMore(Vec3 pos);
    void WriteClearLimit();
};

}  // namespace game
