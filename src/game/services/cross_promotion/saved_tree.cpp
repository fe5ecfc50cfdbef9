/*
 * Writes the tree as text and reads it back. Decoding undoes the Base64, then the JSON, and then
 * checks the slots; a single bad one rejects the whole tree. These failures come out as an
 * AdvertDataError.
 */
#include "game/services/cross_promotion/saved_tree.h"

#include "engine/storage/base64.h"
#include "game/services/web/json.h"

namespace game {

// Reading needs every field named here, so a name added or changed makes trees saved earlier
// unreadable. Fields not named, such as adTextureId, start at their defaults.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(AdData, slotChar, fileName, isTextureFileCached, isInstalled,
                                   isSelf, isActive, newUpdateTime, imgUrl, adUrl, packageName)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(AdSlotData, slotInt, advert, lastSlotId)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(AdJsonFileData, slotInts)

namespace {

constexpr int letterCount = 26;

bool hasItsOwnName(const AdData& advert, int slotInt) {
    const std::string_view name = advert.fileName;
    // Empty if there is no dot. "1a.png" is built again as itself, but "1a.p/ng" becomes "1a.png",
    // which differs and is refused.
    const std::string_view extension = name.substr(std::min(name.find('.'), name.size()));
    return name.empty() || name == advertFileName(slotInt, advert.slotChar, extension);
}

bool isSound(const AdSlotData& slot) {
    // lastSlotId counts from 0 for 'a', so 25 is the highest.
    return slot.lastSlotId >= 0 && slot.lastSlotId < letterCount && slot.count() <= letterCount &&
           std::ranges::all_of(slot.advert, [&](const AdData& advert) {
               return advert.slotChar >= 'a' && advert.slotChar <= 'z' &&
                      hasItsOwnName(advert, slot.slotInt);
           });
}

}  // namespace

std::string encodeTree(const AdvertTree& tree) {
    return toBase64(textOf(DeepCopyAsJsonFileData(tree)));
}

AdvertTree decodeTree(std::string_view text) try {
    const std::optional<std::string> bytes = fromBase64(text);
    if (!bytes) throw AdvertDataError("Corrupt XPZ Data! Not Base64");
    auto tree = Json::parse(*bytes).get<AdvertTree>();
    for (const AdJsonFileData& file : tree) {
        if (!std::ranges::all_of(file.slotInts, isSound))
            throw AdvertDataError("Decode Fail! A slot has an impossible letter or file name");
    }
    return tree;
} catch (const Json::exception& error) {
    throw AdvertDataError(std::string("Decode Fail! ") + error.what());
}

}  // namespace game
