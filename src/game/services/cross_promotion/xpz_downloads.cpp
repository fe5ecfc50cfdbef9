// Fetching the advert lists and their images. The live tree may be replaced during any wait, so no
// pointer into it is kept across one.
#include <filesystem>

#include "engine/log.h"
#include "engine/platform/device.h"
#include "engine/storage/asset_files.h"
#include "engine/storage/replace_file.h"
#include "game/services/cross_promotion/advert_list.h"
#include "game/services/cross_promotion/xpz_manager.h"
#include "game/services/web/picture_download.h"
#include "game/services/web/plain_text.h"

namespace game {
namespace {

// Empty where nothing is kept.
std::string cachePath(const AdData& advert) {
    const std::string& folder = device().dataFolder();
    return folder.empty() ? "" : folder + "/XPZ_" + advert.fileName;
}

bool needsImage(const AdData& advert) {
    // An image of time 100 is fetched again when the list says 120, even if it is ready.
    return advert.isUsable() &&
           (!advert.isTextureReady || advert.lastUpdated < advert.newUpdateTime);
}

}  // namespace

// ---- The lists

Routine XPZ_Manager::DownloadXPZData(bool cachedDataLoaded) {
    if (!isNetworkReachable()) co_await nextFrame();
    note("XPZ downloading data..");
    // Built apart from the live tree and adopted only when all lists are in, so one bad list
    // leaves the live adverts as they were.
    AdvertTree fresh;
    try {
        for (const std::string& url : jsonUrls) {
            Download download(requestFor(ConvertToSecureProtocol(url)));
            co_await finished(download);
            const JsonFileData list = readAdvertList(download.answer());
            AdJsonFileData& file = fresh.emplace_back();
            for (const JsonSlotData& entry : list.slots) {
                if (takeEntry(file, entry)) co_await nextFrame();
            }
        }
        adoptTree(std::move(fresh), cachedDataLoaded);
    } catch (const AdvertDataError& failure) {
        reportFailure(failure.what());
        if (advancedLogging) logError("{}", failure.what());
    }
}

bool XPZ_Manager::takeEntry(AdJsonFileData& file, const JsonSlotData& entry) const {
    AdData* advert = addEntry(file, entry);
    if (advert) {
        advert->isSelf = contains(advert->packageName, bundleId);
        advert->isInstalled = IsPackageInstalled(advert->packageName);
    } else if (advancedLogging) {
        logError("Missing slot parameter! An entry lacks its slotid, adurl or imgurl");
    }
    return advert != nullptr;
}

// The trees are compared only now, so that an image that has come in meanwhile is not forgotten.
void XPZ_Manager::adoptTree(AdvertTree fresh, bool cachedDataLoaded) {
    // Gives both trees the same file numbers. A file new to the live tree is empty here, so all
    // its slots count as new.
    advertData.resize(fresh.size());
    std::vector<int> changedFiles;
    for (int file = 0; DoesSlotFileIdExist(file); ++file) {
        const ListChanges changes = carryOver(advertData[file], fresh[file]);
        if (changes.hasNewSlots) RandomizeAdSlots(file, &fresh);
        if (changes.hasNewImages || !cachedDataLoaded) changedFiles.push_back(file);
    }
    // No wait falls between the comparison and this swap. Only file numbers are kept across it,
    // since pointers into the old tree would not last.
    advertData = DeepCopyAsJsonFileData(std::move(fresh));
    for (const int file : changedFiles) RefreshActiveAdSlots(file, nullptr);
    SaveXPZData(false);
    note("XPZ Done");
}

// ---- The images

struct XPZ_Manager::WantedImage {
    // These two and the advert's letter find the live advert again after a wait; the copy itself
    // may be out of date by then.
    int jsonFileId;
    int slotInt;
    AdData advert;
    bool failed = false;
};

Routine XPZ_Manager::DownloadAdTexture(int jsonFileId, int wantedSlotInt) {
    co_await nextFrame();
    // Loads one image after another, and checks the offset anew each round, since a new list may
    // have shortened the slot. The first failure ends the run for this slot.
    for (int offset = 0; preparesOffset(jsonFileId, wantedSlotInt, offset); ++offset) {
        if (const AdData* advert = advertToLoad(jsonFileId, wantedSlotInt, offset)) {
            WantedImage wanted{jsonFileId, wantedSlotInt, *advert};
            Routine load =
                advert->isTextureFileCached ? loadFromCache(wanted) : loadFromServer(wanted);
            // The first step is taken at once, while the live advert is still the one just copied;
            // loadFromCache relies on that if the file is missing. `wanted` must outlive the
            // routine, which refers to it.
            for (load.advance(); !load.finished(); load.advance()) co_await nextFrame();
            if (wanted.failed) co_return;
        }
        co_await nextFrame();
    }
}

bool XPZ_Manager::preparesOffset(int jsonFileId, int wantedSlotInt, int offset) {
    const AdSlotData* slot = GetAdSlotData(jsonFileId, wantedSlotInt);
    // The highest offset is included: with 5 adverts and a highest offset of 2, offsets 0, 1 and 2
    // are seen to.
    return slot && offset < slot->count() && offset <= GetMaxAdOffset(wantedSlotInt);
}

// The advert at that offset, claimed for loading; none if it has been, or is being, seen to.
AdData* XPZ_Manager::advertToLoad(int jsonFileId, int wantedSlotInt, int offset) {
    AdData* advert = GetAdData(jsonFileId, wantedSlotInt, offset);
    if (!advert) return nullptr;
    const char letter = static_cast<char>(advert->slotChar);
    note(fmt::format("char was {}", letter));
    note(fmt::format("i was {}", offset));
    note(fmt::format("(char: {}) Load tex for {}", letter, advert->adUrl));
    if (advert->isDownloading) return nullptr;
    if (!needsImage(*advert)) {
        OnXPZImageDownloaded.raise();
        return nullptr;
    }
    // The claim is made before the load starts, so another routine for this slot passes the advert
    // by. takeImage lifts it; a failure does not.
    advert->lastUpdated = advert->newUpdateTime;
    advert->isDownloading = true;
    return advert;
}

Routine XPZ_Manager::loadFromCache(WantedImage& wanted) {
    const std::string path = cachePath(wanted.advert);
    // With an error code, exists does not throw, and a path that cannot be checked counts as
    // missing.
    if (std::error_code unreachable; !std::filesystem::exists(path, unreachable)) {
        forgetCachedImage(wanted, "Saved cached image was missing!");
        // This routine's caller stops at the failure, so a new one sees to the rest of the slot.
        // It passes over this advert, which is still marked as downloading.
        startRoutine(DownloadAdTexture(wanted.jsonFileId, wanted.slotInt));
        co_return;
    }
    Background<SharedTexture> reading(
        [&path] { return textureFromOutside(readFile(path).value_or("")); });
    co_await finished(reading);
    AdData* advert = stillWanting(wanted);
    if (!advert) co_return;
    if (reading.result()) co_return takeImage(*advert, reading.result());
    forgetCachedImage(wanted, "Failed to load cached file! It holds no usable picture");
}

Routine XPZ_Manager::loadFromServer(WantedImage& wanted) {
    PictureDownload download(wanted.advert.imgUrl);
    co_await finished(download);
    if (!download.error().empty())
        co_return giveUp(wanted, "Image download error! " + download.error());
    // The file name holds no update time, so this check keeps an outdated picture from being
    // written over a newer one. No failure is set, and the slot's next advert follows.
    if (!stillWanting(wanted)) co_return;

    const std::string path = cachePath(wanted.advert);
    Background<bool> writing([&] { return !path.empty() && replaceFile(path, download.bytes()); });
    co_await finished(writing);
    if (!writing.result())
        co_return giveUp(wanted, "Failed to create cache file! " + wanted.advert.fileName);
    if (AdData* advert = stillWanting(wanted)) {
        advert->isTextureFileCached = true;
        SaveXPZData(false);
        takeImage(*advert, download.texture());
    }
}

// None once a new list has dropped the advert, or has given it a newer image.
AdData* XPZ_Manager::stillWanting(const WantedImage& wanted) {
    // Looked up by letter, since offsets may shift with a new list. An image claimed at time 100
    // is still wanted while the list says 100, but not once it says 120.
    AdData* advert = GetAdDataByChar(wanted.jsonFileId, wanted.slotInt, wanted.advert.slotChar);
    return advert && advert->newUpdateTime <= wanted.advert.newUpdateTime ? advert : nullptr;
}

void XPZ_Manager::takeImage(AdData& advert, SharedTexture texture) {
    // The id is the index that the texture is about to get, so it is taken before push_back: after
    // 3 textures it is 3.
    advert.adTextureId = static_cast<int>(advertTextures.size());
    advertTextures.push_back(std::move(texture));
    advert.isTextureReady = true;
    advert.isDownloading = false;
    OnXPZImageDownloaded.raise();
}

void XPZ_Manager::forgetCachedImage(WantedImage& wanted, const std::string& why) {
    // The lookup must succeed here, so call this only with no wait since the advert was last
    // found. The saved flag sends the next run to the server for the image.
    stillWanting(wanted)->isTextureFileCached = false;
    SaveXPZData(false);
    giveUp(wanted, why);
}

void XPZ_Manager::giveUp(WantedImage& wanted, const std::string& why) {
    // Makes DownloadAdTexture stop for the whole slot.
    wanted.failed = true;
    reportFailure(why);
}

}  // namespace game
