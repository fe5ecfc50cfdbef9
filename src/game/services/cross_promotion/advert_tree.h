// The house adverts that the game knows of: list files, each with numbered slots, each with
// lettered adverts. A slot is a kind of place on the screens, and shows its adverts in turn.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct AdData {
    char16_t slotChar = 0;
    std::string fileName;  // slot number, letter and extension: "1a.png"
    bool isTextureFileCached = false;
    bool isTextureReady = false;
    bool isInstalled = false;
    bool isSelf = false;
    bool isActive = false;
    bool isDownloading = false;      // stays set after a failure, so a run tries only once
    std::int64_t lastUpdated = 0;    // the server's time of the image last loaded
    std::int64_t newUpdateTime = 0;  // and of the one in the newest list
    std::string imgUrl;
    std::string adUrl;
    std::string packageName;
    int adTextureId = -1;

    bool isUsable() const { return isActive && !isSelf; }
};

struct AdSlotData {
    int slotInt = 0;
    std::vector<AdData> advert;
    int lastSlotId = 0;  // the letter, from 0, that was shown before the slot last moved on

    int count() const { return static_cast<int>(advert.size()); }
    AdData* find(int letter);
};

struct AdJsonFileData {
    std::vector<AdSlotData> slotInts;

    AdSlotData* find(int slotInt);
};

using AdvertTree = std::vector<AdJsonFileData>;

std::string ConvertToSecureProtocol(std::string url);
AdvertTree DeepCopyAsJsonFileData(AdvertTree tree);

// Keeps only the extension's letters and digits, so that the name cannot lead out of a folder.
std::string advertFileName(int slotInt, char16_t letter, std::string_view extension);

// One advert in the form of the older lists.
struct XPZOne {
    std::string ID, LinkAndroid, LinkIos, ImagePub, ImageIcon, txt1, txt2, txt3;

    std::string showString() const;
};

}  // namespace game
