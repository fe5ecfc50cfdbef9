/*
 * Turns a server's answer into list entries, the entries into slots and adverts, and then carries
 * over what the live file already has. readAdvertList comes first, addEntry once for each entry,
 * and carryOver when the new file is complete. Data of the wrong form leaves as an
 * AdvertDataError, JSON errors included. An entry that lacks only a link is no error; its advert
 * may be left without a file name, and carryOver passes over it.
 */
#include "game/services/cross_promotion/advert_list.h"

#include "game/services/web/json.h"
#include "game/services/web/plain_text.h"

namespace game {
namespace {

// A member that is absent or null is left unset.
template <class Value>
std::optional<Value> member(const Json::object_t& object, const char* name) {
    const auto found = object.find(name);
    if (found == object.end() || found->second.is_null()) return std::nullopt;
    // A value of another type throws a Json exception, which parseList turns into an
    // AdvertDataError.
    return found->second.get<Value>();
}

// The library would turn any number into an integer, even one far too large.
std::int64_t updateTimeIn(const Json::object_t& entry) {
    const auto found = entry.find("updatetime");
    // Both 1.5 and a whole number too big for 64 bits are parsed as floating point, so this
    // catches either.
    if (found != entry.end() && found->second.is_number_float())
        throw AdvertDataError("JSON data invalid!updatetime is not an integer");
    return member<std::int64_t>(entry, "updatetime").value_or(0);
}

std::vector<JsonSlotData> entriesIn(const Json::object_t& list, const char* name) {
    std::vector<JsonSlotData> entries;
    const auto found = list.find(name);
    if (found == list.end() || found->second.is_null()) return entries;
    for (const Json& item : found->second.get_ref<const Json::array_t&>()) {
        const auto& entry = item.get_ref<const Json::object_t&>();
        entries.push_back({member<std::string>(entry, "slotid"), updateTimeIn(entry),
                           member<bool>(entry, "active").value_or(false),
                           member<std::string>(entry, "adurl"),
                           member<std::string>(entry, "imgurl")});
    }
    return entries;
}

// An AdvertDataError thrown inside passes the handler unchanged, as it is no Json::exception. The
// containers are read as well, so one of the wrong shape rejects the whole list.
JsonFileData parseList(const std::string& text) try {
    const Json document = Json::parse(text);
    if (document.is_null()) throw AdvertDataError("Temp advert data was null!");
    const auto& list = document.get_ref<const Json::object_t&>();
    return {entriesIn(list, "slots"), entriesIn(list, "containers")};
} catch (const Json::exception& error) {
    throw AdvertDataError(std::string("JSON data invalid!") + error.what());
}

std::string packageNameIn(std::string_view link) {
    constexpr std::string_view key = "id=";
    const std::size_t at = link.find(key);
    if (at == link.npos) return {};
    // Stops at the next parameter or line: "details?id=com.example.game&hl=en" gives
    // "com.example.game".
    link.remove_prefix(at + key.size());
    return std::string(link.substr(0, link.find_first_of("&?\n")));
}

// From the first dot of the uploaded name: a run of letters, and one more sign unless that ends the
// name.
std::string_view extensionIn(std::string_view url) {
    // Without the folder this is npos, so no dot is found and the extension is empty.
    const std::size_t folder = url.find("/uploads/adverts/");
    for (std::size_t dot = url.find('.', folder); dot != url.npos; dot = url.find('.', dot + 1)) {
        std::size_t end = dot + 1;
        while (end < url.size() && url[end] >= 'A' && url[end] <= 'z') ++end;
        // "pic.png?v=2" gives ".png" and "pic.mp4" gives ".mp4". A sign such as a slash may come
        // along; advertFileName removes it.
        if (end < url.size() && !contains("()?|\"", url.substr(end, 1))) ++end;
        if (end > dot + 1) return url.substr(dot, end - dot);
    }
    return {};
}

std::pair<int, char16_t> parseSlotId(const std::string& id) {
    // "12b" gives 12 and 'b'. An id with two small letters, or with none, is refused.
    const std::optional<int> number = integerIn(onlyBetween(id, '0', '9'));
    if (!number) throw AdvertDataError("Failed to parse slot int from '" + id + "'");
    const std::string letters = onlyBetween(id, 'a', 'z');
    if (letters.size() != 1) throw AdvertDataError("Failed to parse slot char from '" + id + "'");
    return {*number, letters.front()};
}

// The reference points into a vector and holds only until the next slot or advert is added. An id
// that comes twice finds its advert again, so a later complete entry overwrites the earlier.
AdData& findOrAdd(AdJsonFileData& file, int slotInt, char16_t letter) {
    AdSlotData* slot = file.find(slotInt);
    if (!slot) slot = &file.slotInts.emplace_back(AdSlotData{slotInt});
    AdData* advert = slot->find(letter);
    return advert ? *advert : slot->advert.emplace_back(AdData{letter});
}

bool takeOverImage(const AdData* live, AdData& fresh) {
    // With a live time of 0 there is nothing to compare, so the image counts as new. Otherwise a
    // live 100 serves for a new 100, but not for 120.
    if (!live || live->newUpdateTime == 0 || live->newUpdateTime < fresh.newUpdateTime)
        return false;
    fresh.adTextureId = live->adTextureId;
    fresh.isTextureReady = live->isTextureReady;
    fresh.lastUpdated = live->lastUpdated;
    fresh.isTextureFileCached = live->isTextureFileCached;
    // Carried over so that a load under way is not started a second time.
    fresh.isDownloading = live->isDownloading;
    return true;
}

}  // namespace

JsonFileData readAdvertList(const Answer& answer) {
    const std::string failure = "JSON download error! ";
    if (answer.failed()) throw AdvertDataError(failure + answer.error);
    if (tellsOfServerError(answer.body))
        throw AdvertDataError(failure + "Serverside system error!");
    if (answer.body.empty()) throw AdvertDataError(failure + "Empty JSON!");
    JsonFileData list = parseList(answer.body);
    if (list.slots.empty()) throw AdvertDataError("Temp advert data has no slots!");
    return list;
}

AdData* addEntry(AdJsonFileData& file, const JsonSlotData& entry) {
    if (!entry.slotid) return nullptr;
    const auto [slotInt, letter] = parseSlotId(*entry.slotid);
    AdData& advert = findOrAdd(file, slotInt, letter);
    // The advert has been added by now and stays in its slot; its other fields are left as they
    // were.
    if (!entry.adurl || !entry.imgurl) return nullptr;
    advert.fileName = advertFileName(slotInt, letter, extensionIn(*entry.imgurl));
    advert.isActive = entry.active;
    advert.adUrl = *entry.adurl;
    advert.packageName = packageNameIn(*entry.adurl);
    advert.imgUrl = *entry.imgurl;
    advert.newUpdateTime = entry.updatetime;
    return &advert;
}

ListChanges carryOver(AdJsonFileData live, AdJsonFileData& fresh) {
    ListChanges changes;
    for (AdSlotData& slot : fresh.slotInts) {
        AdSlotData* liveSlot = live.find(slot.slotInt);
        if (liveSlot) slot.lastSlotId = liveSlot->lastSlotId;
        changes.hasNewSlots |= !liveSlot;
        for (AdData& advert : slot.advert) {
            if (advert.fileName.empty()) continue;  // its entry lacked a value
            const AdData* known = liveSlot ? liveSlot->find(advert.slotChar) : nullptr;
            // With |= the call is made for each advert; || would stop carrying images over after
            // the first new one.
            changes.hasNewImages |= !takeOverImage(known, advert);
        }
    }
    return changes;
}

}  // namespace game
