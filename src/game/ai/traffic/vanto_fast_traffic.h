// Road traffic around the player. Every so often a carrier of spawn boxes is dropped under the
// camera; a moment later each box that has found a waypoint gets a car. The cars remove themselves
// when they are far away, so the rest of the map stays empty.
#pragma once

#include "engine/process_wide.h"
#include "engine/scene/template.h"
#include "game/prelude.h"

namespace game {

class changeBySpeed;
class checkerBox;
class Waypoints_Holder;

class VantoFastTraffic : public Component {
public:
    static constexpr const char* objectName = "VantoFastTraffisys";

    // A mission has switched traffic off.
    static inline bool& desibleSpawn = processWide(false);
    // A mission has set traffic up for itself.
    static inline bool& inMission = processWide(false);

    Ref<Object> PlayerCamera;
    float hideDistance = 0;
    std::vector<Ref<Waypoints_Holder>> wayholders;  // the children of "Ways"
    std::vector<Template> aiCarInst;
    int countCars = 0;
    int maxCount = 0;

    Ref<Object> posChecker;  // the carrier
    std::vector<Ref<checkerBox>> posCheckers;
    float RepiatTime = 0;  // seconds between its moves
    float repiatNow = 0;
    bool canSpawn = false;
    float waitAfterMove = 0;  // from a move to its wave of cars
    float waitAfterMoveNow = 0;
    bool useChangeBySpeed = false;
    Ref<game::changeBySpeed> changeBySpeed;

    // Asks for one car, at random or at waypoint wayN of lane wayHN, both from 1.
    bool testSpawn = false;
    bool randomSpawn = false;
    int wayHN = 0;
    int wayN = 0;

    // These count from 0.
    Waypoints_Holder& lane(int index) const;
    void InstantiateAiCar(int idCar, int wayHoldID, int IDWay);

    void spawnAi();
    void moveChecker();
    void TestSpawn();

    void onCreate() override;
    void onFrame() override;

private:
    void dropCarrierUnderCamera();
};

// In a mission's template: says that there is a mission, and whether traffic goes on during it.
class SetTrafic : public Component {
public:
    explicit SetTrafic(bool disable = false) : disableTraffic(disable) {}

    bool disableTraffic;

    void onCreate() override {
        VantoFastTraffic::desibleSpawn = disableTraffic;
        VantoFastTraffic::inMission = true;
    }
};

}  // namespace game
