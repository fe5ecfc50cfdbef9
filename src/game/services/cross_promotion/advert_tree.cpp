/*
 * Finds adverts in the tree by slot number and letter, and brings their links and file names into
 * the form that the game keeps. The lookups return null for an unknown number or letter, and
 * otherwise a pointer into a vector, good until that vector grows or is replaced.
 */
#include "game/services/cross_promotion/advert_tree.h"

#include <algorithm>
#include <cctype>

#include <fmt/core.h>

namespace game {

AdData* AdSlotData::find(int letter) {
    const auto found = std::ranges::find(advert, letter, &AdData::slotChar);
    return found == advert.end() ? nullptr : &*found;
}

AdSlotData* AdJsonFileData::find(int slotInt) {
    const auto found = std::ranges::find(slotInts, slotInt, &AdSlotData::slotInt);
    return found == slotInts.end() ? nullptr : &*found;
}

std::string ConvertToSecureProtocol(std::string url) {
    constexpr std::string_view insecure = "http://";
    // The search goes on from the replaced text, which no longer matches, so the loop ends. A link
    // inside another link's query is changed too.
    for (std::size_t at = 0; (at = url.find(insecure, at)) != url.npos;)
        url.replace(at, insecure.size(), "https://");
    return url;
}

AdvertTree DeepCopyAsJsonFileData(AdvertTree tree) {
    for (AdJsonFileData& file : tree) {
        for (AdSlotData& slot : file.slotInts) {
            for (AdData& advert : slot.advert) {
                advert.adUrl = ConvertToSecureProtocol(advert.adUrl);
                advert.imgUrl = ConvertToSecureProtocol(advert.imgUrl);
            }
        }
    }
    return tree;
}

std::string advertFileName(int slotInt, char16_t letter, std::string_view extension) {
    std::string plain(extension);
    // isalnum must not get a negative value, hence unsigned char. Slot 1, 'a' and ".png" give
    // "1a.png"; an extension of ".." gives "1a".
    std::erase_if(plain, [](unsigned char sign) { return !std::isalnum(sign); });
    return fmt::format("{}{}{}{}", slotInt, static_cast<char>(letter), plain.empty() ? "" : ".",
                       plain);
}

std::string XPZOne::showString() const {
    std::string joined = ID;
    for (const auto* text : {&LinkAndroid, &LinkIos, &ImagePub, &ImageIcon, &txt1, &txt2, &txt3})
        joined += " - " + *text;
    return joined;
}

}  // namespace game
