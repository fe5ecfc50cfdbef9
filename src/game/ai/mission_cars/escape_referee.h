// How a mission script hears of its runaway cars: it is an EscapeReferee on the object "Mission".
// Each car reports once, and only in the mission types that are about escapes.
#pragma once

namespace game {

class EscapeReferee {
public:
    // A car has been caught or wrecked.
    virtual void isOUT(bool playMusic) = 0;

    // A car has reached the end of its route.
    virtual void finishOK() = 0;

protected:
    ~EscapeReferee() = default;
};

}  // namespace game
