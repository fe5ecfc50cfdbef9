/*
 * Flies the same short course for two star scripts and expects the same rating from both. The
 * script and its star type are template arguments, so each test only names its pair and the
 * mission type.
 */
#include "game/missions/star_courses/star_courses.h"

#include "tests/journeys/unshipped/fixture_mission.h"

namespace {

using namespace content;
using tools::Pilot;

class StarCourses : public FixtureMission {
protected:
    template <class Script, class Star>
    void flyPastOneOfTwoStars(int type) {
        launch({.Type = type, .star3 = 2, .star2 = 1}, [](MissionBuilder& mission) {
            mission.script<Script>();
            mission.star<Star>(at(0, 40, 15));
            // The flight stays at x = 0 and misses this star. One of two meets star2 = 1 but not
            // star3 = 2, so two stars are earned.
            mission.star<Star>(at(200, 0, 15));
            // Collected on the way and gone afterwards, but not part of the score, which stays at
            // 1.
            mission.star<convoyStar>(at(0, 70, 15)).object().setName("Convoy");
            mission.endPad({.at = {at(0, 110)}, .armed = true});
        });
        fly([](Pilot& pilot) {
            pilot.hoverAt(at(0, 90, 15));
            pilot.landOnEndPad();
        });
        expectWon(2);
        EXPECT_EQ(Config::winScore, "1");
        EXPECT_FALSE(findObject("Convoy"));
    }
};

TEST_F(StarCourses, ToTheParkingSpaceIsRatedByItsStars) {
    flyPastOneOfTwoStars<ParcoursMain, ParcoursStar>(Config::typeParcours);
}

TEST_F(StarCourses, BehindAFriendIsRatedByItsStars) {
    flyPastOneOfTwoStars<ParkingMain, ParkingStar>(Config::typeParking);
}

}  // namespace
