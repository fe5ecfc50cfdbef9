/*
 * Builds the list of missions from a constant table: missionOf copies an Entry into a OneMission,
 * and describeScore adds the label, unit and signs that suit its measure. The ids are not written
 * down but counted from the order of the table, so an entry put in the middle renumbers those
 * after it. setAllMissions must have run before catalogueEntry is asked for a mission.
 */
#include "game/core/catalogue/init_missions.h"

#include "game/core/state/config.h"
#include "game/core/utilities/orrin_utils.h"
#include "game/interface/localisation/zq_localization.h"

namespace game {
namespace {

// Chooses the wording in describeScore and is not itself copied into the OneMission.
enum class Measure { stars, distance, time, destroyed };

// The number for three stars may be the higher or the lower one: Clear the road has 9 for three
// and 5 for two, Escort The President 50 and 65. The measure does not settle it, as Cargo Drop has
// 0 and 1 where the others that count stars have 2 and 1.
struct Score {
    Measure measure;
    float forThreeStars;
    float forTwoStars;
};

// Designated initialisers must keep to the order of these fields.
struct Entry {
    int type;
    bool secondButton = false;
    Score score;
    // These become opt1 to opt3; an entry that leaves them out gets three zeros.
    float options[3] = {};
    // Title and subtitle have no default, so leaving one out gives a null pointer; Night Hijacking
    // passes an empty subtitle instead.
    const char* title;
    const char* subtitle;
    const char* intro[3];
};

// Works on its own copy, so the shared entry keeps its title: policeChase is "Police chase" as
// mission 3 and "Police chase 2" as mission 14.
constexpr Entry retitled(Entry entry, const char* title) {
    entry.title = title;
    return entry;
}

// Missions 2 and 13. The options repeat the score's numbers but are set apart from them: Copter
// Chase has 25 and 40 in its score, 20 and 35 in its options.
constexpr Entry escort{.type = Config::typeFollowMe,
                       .score = {Measure::distance, 50, 65},
                       .options = {50, 65, 0},
                       .title = "Escort The President",
                       .subtitle = "Follow the Car",
                       .intro = {"Try to follow the car !", "Don't get outrun", "Go !"}};

constexpr Entry policeChase{
    .type = Config::typeNoEscapeMagnet,
    .score = {Measure::time, 50, 75},
    .options = {0, 2, 1},
    .title = "Police chase",
    .subtitle = "Chase the robber",
    .intro = {"Don't let the gangster escape", "Help the police car catch the robber",
              "Keep a short distance"}};

// Missions 7 and 12, alike but for the id, so a change here reaches both.
constexpr Entry hijackedTank{
    .type = Config::typeNoEscapeRocket,
    .secondButton = true,
    .score = {Measure::time, 90, 125},
    .options = {0, 3, 1},
    .title = "Hijacked Tank",
    .subtitle = "Stop the Robber",
    .intro = {"Don't let the Tank escape", "Use rockets to stop it", "Good Luck !"}};

// In the order of their ids, from 1.
constexpr Entry entries[] = {
    {.type = Config::typeTutorial,
     .score = {Measure::stars, 2, 1},
     .title = "Tutorial",
     .subtitle = "Learn to fly you copter",
     .intro = {"Take off, move to the checkpoints", "and Land on the pad", "Try to get stars !"}},
    escort,
    policeChase,
    {.type = Config::typeCheckpoint,
     .score = {Measure::time, 0, 25},
     .title = "Checkpoint Course",
     .subtitle = "Finish the course",
     .intro = {"Go through the checkpoints", "as fast as possible", "Don't touch the rings !"}},
    {.type = Config::typeCanadair,
     .secondButton = true,
     .score = {Measure::stars, 2, 1},
     .title = "Car Accident",
     .subtitle = "Extinguish the fire",
     .intro = {"There is a car accident", "Get some water", "And extinguish the fire"}},
    {.type = Config::typeDemolitionCount,
     .secondButton = true,
     .score = {Measure::destroyed, 9, 5},
     .title = "Clear the road",
     .subtitle = "Destroy all of the objects around you",
     .intro = {"Remove all the objects", "to clear the road", "Go !"}},
    hijackedTank,
    {.type = Config::typeWreck,
     .secondButton = true,
     .score = {Measure::stars, 2, 1},
     .title = "Forest cleaning",
     .subtitle = "Transport an old car",
     .intro = {"Grab the old car", "And go to the wrecking yard", "Nature tells you thank you"}},
    {.type = Config::typeDockerBoat,
     .secondButton = true,
     .score = {Measure::stars, 0, 1},
     .title = "Cargo Drop",
     .subtitle = "Unload all the containers",
     .intro = {"Grab all the containers", "And drop them on the platform",
               "In the correct side up"}},
    {.type = Config::typeCanadair,
     .secondButton = true,
     .score = {Measure::stars, 2, 1},
     .title = "Village Fire",
     .subtitle = "Extinguish the fire",
     .intro = {"Get some water", "And extinguish the fire", "Good luck !"}},
    {.type = Config::typeRescueHeli,
     .secondButton = true,
     .score = {Measure::stars, 2, 1},
     .options = {1, 0, 0},
     .title = "Rescue Mission",
     .subtitle = "Winching up into a helicopter",
     .intro = {"A women needs help", "Use your copter to save her", "Try to get stars !"}},
    hijackedTank,
    escort,
    retitled(policeChase, "Police chase 2"),
    {.type = Config::typeRescueHeli,
     .secondButton = true,
     .score = {Measure::stars, 2, 1},
     .title = "Rescue Mission 2",
     .subtitle = "Winching up into a helicopter",
     .intro = {"A man needs help", "Use your copter to save her", "Try to get stars !"}},
    {.type = Config::typeTempest,
     .score = {Measure::stars, 2, 1},
     .title = "Tempest Skyscraper",
     .subtitle = "Get back the oxygen bottles",
     .intro = {"Get the empty oxygen cylinders", "At the top of the skyscraper",
               "Becareful, the weather is bad"}},
    {.type = Config::typeFollowMe,
     .score = {Measure::distance, 25, 40},
     .options = {20, 35, 0},
     .title = "Copter Chase",
     .subtitle = "Follow the Police Copter",
     .intro = {"Training to keep up with helicopter", "during police chases !",
               "Don't get outrun"}},
    {.type = Config::typeSpotlightFind,
     .score = {Measure::time, 40, 50},
     .title = "Night Hijacking",
     .subtitle = "",
     .intro = {"Find the truck", "Using spotlight", "Good Luck!"}},
    {.type = Config::typeEscortShip,
     .score = {Measure::distance, 35, 50},
     .options = {35, 50, 0},
     .title = "Boat Chase",
     .subtitle = "Follow the boat",
     .intro = {"Try to follow the boat !", "Don't get outrun", "Go !"}},
    {.type = Config::typeRadarFind,
     .score = {Measure::time, 120, 140},
     .options = {0, 2, 1},
     .title = "Radar Find",
     .subtitle = "Radar Find",
     .intro = {"Find the robber using a radar", "As fast as possible", "Good Luck!"}},
};

// Fields that a case leaves alone keep what OneMission starts with: the signs for distance and
// time, the unit for stars and destroyed.
void describeScore(OneMission& mission, Measure measure) {
    switch (measure) {
        case Measure::stars:
            mission.starmsg = localised("stars_collected");
            mission.starsigne3 = mission.starsigne2 = "=";
            break;
        case Measure::distance:
            mission.starmsg = localised("max_distance");
            mission.starunite = localised("m");
            break;
        case Measure::time:
            mission.starmsg = localised("time");
            mission.starunite = localised("secs");
            break;
        case Measure::destroyed:
            mission.starmsg = "Objects destroyed";
            // With 9 and 5 the signs read as three stars for exactly 9 and two from 5 up, so 7
            // objects mean two.
            mission.starsigne3 = "=";
            mission.starsigne2 = ">=";
            break;
    }
}

// The sixth entry, for instance, becomes Id 6 with a star3 of 9, a star2 of 5, HasSB set and
// options of 0.
OneMission missionOf(int id, const Entry& entry) {
    OneMission mission{.Id = id,
                       .Type = entry.type,
                       .HasSB = entry.secondButton,
                       .star3 = entry.score.forThreeStars,
                       .star2 = entry.score.forTwoStars,
                       .introCam1 = entry.intro[0],
                       .introCam2 = entry.intro[1],
                       .introCam3 = entry.intro[2],
                       .opt1 = entry.options[0],
                       .opt2 = entry.options[1],
                       .opt3 = entry.options[2],
                       .line1 = entry.title,
                       .line2 = entry.subtitle};
    describeScore(mission, entry.score.measure);
    return mission;
}

}  // namespace

void InitMissions::setAllMissions() {
    // Without this a second call would add all the missions again.
    Config::AllMissions.clear();
    int id = 0;
    for (const Entry& entry : entries) Config::AllMissions.push_back(missionOf(++id, entry));
}

// The reference points into Config::AllMissions, so it must not be kept across another
// setAllMissions. The position is asked for by id, not worked out as id - 1.
const OneMission& catalogueEntry(int id) {
    require(!Config::AllMissions.empty(), "the catalogue is only built once the menu has run");
    return Config::AllMissions[OrrinUtils::MissionGetPosFromId(id)];
}

}  // namespace game
