// An advert list as the server sends it, and how it becomes a file of the tree.
#pragma once

#include <optional>
#include <stdexcept>

#include "engine/net/download.h"
#include "game/prelude.h"
#include "game/services/cross_promotion/advert_tree.h"

namespace game {

// Data from the server or the store that cannot be used. Its message is the one to report.
class AdvertDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct JsonSlotData {
    std::optional<std::string> slotid;  // "1a"
    std::int64_t updatetime = 0;
    bool active = false;
    std::optional<std::string> adurl;
    std::optional<std::string> imgurl;
};

struct JsonFileData {
    std::vector<JsonSlotData> slots;
    std::vector<JsonSlotData> containers;  // not used
};

// Throws AdvertDataError unless the answer is a list with entries.
JsonFileData readAdvertList(const Answer& answer);

// The advert that the entry describes; none if the entry lacks a value. Throws AdvertDataError if
// its id is not a number and a letter.
AdData* addEntry(AdJsonFileData& file, const JsonSlotData& entry);

struct ListChanges {
    bool hasNewSlots = false;
    bool hasNewImages = false;
};

// Gives a new file the live one's places in the rotation, and those images that are still current.
ListChanges carryOver(AdJsonFileData live, AdJsonFileData& fresh);

}  // namespace game
