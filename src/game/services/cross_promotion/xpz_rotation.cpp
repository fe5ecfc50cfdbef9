// Finding adverts in the tree, and which of them a slot shows.
#include <set>

#include <fmt/core.h>

#include "engine/scene/chance.h"
#include "engine/scene/routine.h"
#include "game/services/cross_promotion/xpz_manager.h"

namespace game {
namespace {

// How many adverts are passed over on the way to the acceptable one at that offset. A game that is
// installed is passed over only on the first time round; after the second the search gives up.
int rejectionsBefore(AdSlotData& slot, int offset) {
    std::set<std::string> used;
    int rejections = 0;
    for (int step = 1; step <= offset + 1 && rejections < 2 * slot.count();) {
        const int place = std::abs(step + rejections + slot.lastSlotId) % slot.count();
        const AdData* advert = slot.find(XPZ_Manager::slotIdDecimalOffset + place);
        const bool accepted = advert && advert->isUsable() &&
                              !(advert->isInstalled && rejections <= slot.count()) &&
                              used.insert(advert->packageName).second;
        ++(accepted ? step : rejections);
    }
    return rejections;
}

}  // namespace

// ---- For the screens

AdData* XPZ_Manager::advertAt(int jsonFileId, int wantedSlotInt, int offset) {
    return Instance ? Instance->GetAdData(jsonFileId, wantedSlotInt, offset) : nullptr;
}

bool XPZ_Manager::IsAdReady(int jsonFileId, int wantedSlotInt, int offset) {
    const AdData* advert = advertAt(jsonFileId, wantedSlotInt, offset);
    return advert && advert->isTextureReady;
}

SharedTexture XPZ_Manager::GetAdTexture(int jsonFileId, int wantedSlotInt, int offset) {
    const AdData* advert = advertAt(jsonFileId, wantedSlotInt, offset);
    if (!advert || !advert->isTextureReady) return nullptr;
    return Instance->advertTextures[static_cast<std::size_t>(advert->adTextureId)];
}

std::string XPZ_Manager::GetAdURL(int jsonFileId, int wantedSlotInt, int offset) {
    const AdData* advert = advertAt(jsonFileId, wantedSlotInt, offset);
    return advert ? advert->adUrl : "";
}

std::string XPZ_Manager::GetAdPackageName(int jsonFileId, int wantedSlotInt, int offset) {
    const AdData* advert = advertAt(jsonFileId, wantedSlotInt, offset);
    return advert ? advert->packageName : "";
}

// ---- Looking up

bool XPZ_Manager::DoesSlotFileIdExist(int jsonFileId, AdvertTree* customData) {
    return jsonFileId >= 0 && jsonFileId < std::ssize(customData ? *customData : advertData);
}

AdSlotData* XPZ_Manager::GetAdSlotData(int jsonFileId, int wantedSlotInt, AdvertTree* customData) {
    if (!DoesSlotFileIdExist(jsonFileId, customData)) return nullptr;
    return (customData ? *customData : advertData)[jsonFileId].find(wantedSlotInt);
}

AdData* XPZ_Manager::GetAdDataByChar(int jsonFileId, int wantedSlotInt, int wantedSlotChar,
                                     AdvertTree* customData) {
    AdSlotData* slot = GetAdSlotData(jsonFileId, wantedSlotInt, customData);
    return slot ? slot->find(wantedSlotChar) : nullptr;
}

AdData* XPZ_Manager::GetAdData(int jsonFileId, int wantedSlotInt, int offset,
                               AdvertTree* customData) {
    const int letter = GetSlotChar(jsonFileId, wantedSlotInt, offset, customData);
    return GetAdDataByChar(jsonFileId, wantedSlotInt, letter, customData);
}

bool XPZ_Manager::DoesSlotIntExist(int jsonFileId, int wantedSlotInt, AdvertTree* customData) {
    return GetAdSlotData(jsonFileId, wantedSlotInt, customData) != nullptr;
}

bool XPZ_Manager::DoesSlotCharExist(int jsonFileId, int wantedSlotInt, int wantedSlotChar,
                                    AdvertTree* customData) {
    return GetAdDataByChar(jsonFileId, wantedSlotInt, wantedSlotChar, customData) != nullptr;
}

int XPZ_Manager::GetSlotIndex(int jsonFileId, int wantedSlotInt, AdvertTree* customData) {
    const AdSlotData* slot = GetAdSlotData(jsonFileId, wantedSlotInt, customData);
    const AdvertTree& tree = customData ? *customData : advertData;
    return slot ? static_cast<int>(slot - tree[jsonFileId].slotInts.data()) : -1;
}

int XPZ_Manager::GetAdIndex(int jsonFileId, int wantedSlotInt, int wantedSlotChar,
                            AdvertTree* customData) {
    AdSlotData* slot = GetAdSlotData(jsonFileId, wantedSlotInt, customData);
    const AdData* advert = slot ? slot->find(wantedSlotChar) : nullptr;
    return advert ? static_cast<int>(advert - slot->advert.data()) : -1;
}

int XPZ_Manager::GetMaxAdOffset(int wantedSlotId) const {
    const auto found = std::ranges::find(maxOffsetAds, wantedSlotId, &AdOffsets::slotid);
    return found == maxOffsetAds.end() ? 0 : found->maxPreloadedAdOffset;
}

int XPZ_Manager::GetUniqueUsableAdCount(int jsonFileId, int wantedSlotInt) {
    const AdSlotData* slot = GetAdSlotData(jsonFileId, wantedSlotInt);
    if (!slot) return 0;
    std::set<std::string> packages;
    for (const AdData& advert : slot->advert) {
        if (advert.isUsable()) packages.insert(advert.packageName);
    }
    return static_cast<int>(packages.size());
}

// ---- The rotation

int XPZ_Manager::GetSlotChar(int jsonFileId, int wantedSlotInt, int offset,
                             AdvertTree* customData) {
    AdSlotData* slot = GetAdSlotData(jsonFileId, wantedSlotInt, customData);
    if (!slot || slot->advert.empty()) return 0;
    const int rejections = customData ? 0 : rejectionsBefore(*slot, offset);
    const int place = (offset + rejections + slot->lastSlotId + 1) % slot->count();
    note(fmt::format("WantedSlotCharId: {}", place));
    const bool exists =
        GetUniqueUsableAdCount(jsonFileId, wantedSlotInt) >= offset || place - offset + 1 >= 0;
    return exists ? slotIdDecimalOffset + place : 0;
}

void XPZ_Manager::RefreshBanners(int jsonFileId, int wantedSlotInt, bool forceChangeActive,
                                 AdvertTree* customData) {
    if (!Instance) return;
    if (!Instance->DoesSlotIntExist(jsonFileId, wantedSlotInt, customData))
        return Instance->note(fmt::format("Refresh failed, blacklisted? Slot {}", wantedSlotInt));
    Instance->note(
        fmt::format("Refreshing banners for jsonFileId:{}, wantedSlotInt: {} has custom data? {}",
                    jsonFileId, wantedSlotInt, customData ? "YES" : "NO"));
    Instance->IncSlotChar(jsonFileId, wantedSlotInt, customData);
    if (forceChangeActive) OnForceChangeWanted.raise();
}

void XPZ_Manager::IncSlotChar(int jsonFileId, int wantedSlotInt, AdvertTree* customData) {
    if (std::ranges::count(blacklistedSlots, wantedSlotInt) > 0) return;
    const int shown = customData ? 0 : GetSlotChar(jsonFileId, wantedSlotInt, 0);
    if (shown != 0) {
        GetAdSlotData(jsonFileId, wantedSlotInt)->lastSlotId = shown - slotIdDecimalOffset;
        note(fmt::format("Last char was {}", static_cast<char>(shown)));
    }
    startRoutine(DownloadAdTexture(jsonFileId, wantedSlotInt));
}

void XPZ_Manager::RefreshActiveAdSlots() {
    for (int file = 0; DoesSlotFileIdExist(file); ++file) RefreshActiveAdSlots(file, nullptr);
}

void XPZ_Manager::RefreshActiveAdSlots(int jsonFileId, AdvertTree* customData) {
    for (int slot = 1; DoesSlotIntExist(jsonFileId, slot, customData); ++slot)
        RefreshBanners(jsonFileId, slot, false, customData);
}

void XPZ_Manager::RandomizeAdSlots(int jsonFileId, AdvertTree* customData) {
    for (int number = 1; AdSlotData* slot = GetAdSlotData(jsonFileId, number, customData); ++number)
        slot->lastSlotId = rulesRandom().below(slot->count() - 1);
}

}  // namespace game
