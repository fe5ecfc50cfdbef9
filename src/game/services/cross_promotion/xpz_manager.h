// The house adverts for our other games, on the persistent object "XPZController". It keeps the
// tree of adverts, fetches and caches their images, and rotates each slot. An advert is addressed
// by file, slot and offset: 0 is the one that the slot shows now, 1 the next acceptable one, and so
// on.
//
// With no list to ask for it is idle: it neither reads nor writes the stored tree.
#pragma once

#include "engine/process_wide.h"
#include "engine/render/texture.h"
#include "game/services/cross_promotion/advert_tree.h"
#include "game/services/cross_promotion/announcement.h"

namespace game {

struct JsonSlotData;

struct AdOffsets {
    int slotid = 0;
    int maxPreloadedAdOffset = 0;
};

class XPZ_Manager : public Component {
public:
    enum class Platform { Standard, TV };

    static constexpr int internalScriptVersion = 24;
    static constexpr int slotIdDecimalOffset = 'a';

    static inline Ref<XPZ_Manager>& Instance = processWide<Ref<XPZ_Manager>>();
    static inline Announcement& OnXPZImageDownloaded = processWide<Announcement>();
    static inline Announcement& OnForceChangeWanted = processWide<Announcement>();

    Platform platform = Platform::Standard;
    std::vector<std::string> jsonUrls = listsFor(Platform::Standard);
    bool advancedLogging = false;
    std::vector<AdOffsets> maxOffsetAds{{1, 3}, {2, 0}};
    bool logAdImpressions = true;
    bool logAdClicks = true;
    std::vector<int> blacklistedSlots;  // these never move on

    std::string bundleId;
    std::string appVersion;
    std::vector<std::string> installedApps;
    AdvertTree advertData;
    std::vector<SharedTexture> advertTextures;

    void onCreate() override;
    void beforeFirstFrame() override;
    void onFrame() override;
    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override { saveBeforeLeaving(); }

    // ---- For the screens. Where there is no manager, there are no adverts.

    static bool IsAdReady(int jsonFileId, int wantedSlotInt, int offset);
    static SharedTexture GetAdTexture(int jsonFileId, int wantedSlotInt, int offset);
    static std::string GetAdURL(int jsonFileId, int wantedSlotInt, int offset);
    static std::string GetAdPackageName(int jsonFileId, int wantedSlotInt, int offset);
    static void OnImpression(const std::string& packageName, bool isBackscreen);
    static void OnClick(const std::string& packageName, bool isBackscreen);

    // Moves the slot on to its next advert, and prepares its images.
    static void RefreshBanners(int jsonFileId, int wantedSlotInt, bool forceChangeActive,
                               AdvertTree* customData);

    // ---- Looking up, in `customData` if there is one and otherwise in the live tree

    bool DoesSlotFileIdExist(int jsonFileId, AdvertTree* customData = nullptr);
    AdSlotData* GetAdSlotData(int jsonFileId, int wantedSlotInt, AdvertTree* customData = nullptr);
    AdData* GetAdDataByChar(int jsonFileId, int wantedSlotInt, int wantedSlotChar,
                            AdvertTree* customData = nullptr);
    AdData* GetAdData(int jsonFileId, int wantedSlotInt, int offset,
                      AdvertTree* customData = nullptr);
    bool DoesSlotIntExist(int jsonFileId, int wantedSlotInt, AdvertTree* customData = nullptr);
    bool DoesSlotCharExist(int jsonFileId, int wantedSlotInt, int wantedSlotChar,
                           AdvertTree* customData = nullptr);

    // Places in their lists, or -1.
    int GetSlotIndex(int jsonFileId, int wantedSlotInt, AdvertTree* customData = nullptr);
    int GetAdIndex(int jsonFileId, int wantedSlotInt, int wantedSlotChar,
                   AdvertTree* customData = nullptr);

    int GetMaxAdOffset(int wantedSlotId) const;
    int GetUniqueUsableAdCount(int jsonFileId, int wantedSlotInt);
    bool IsPackageInstalled(const std::string& packageName) const;

    // ---- The rotation

    // The letter of the advert at that offset, or 0 for none.
    int GetSlotChar(int jsonFileId, int wantedSlotInt, int offset,
                    AdvertTree* customData = nullptr);
    void IncSlotChar(int jsonFileId, int wantedSlotInt, AdvertTree* customData = nullptr);
    void RefreshActiveAdSlots();
    void RefreshActiveAdSlots(int jsonFileId, AdvertTree* customData);
    void RandomizeAdSlots(int jsonFileId, AdvertTree* customData);

    // ---- The stored tree. Reading one that is damaged throws AdvertDataError.

    bool LoadXPZData();
    void SaveXPZData(bool forceSave);
    std::string EncodeXPZData() const;
    static AdvertTree DecodeXPZData(const std::string& text);

private:
    // An advert as it was when the loading of its image began.
    struct WantedImage;

    static std::vector<std::string> listsFor(Platform platform);
    static AdData* advertAt(int jsonFileId, int wantedSlotInt, int offset);

    void logStart() const;
    void UpdateInstalledPackages();
    static void reportInstalledOnce(std::size_t tovelle, std::size_t yarrowby);
    void saveBeforeLeaving();
    void note(const std::string& line) const;
    void reportTraffic(const char* category, const std::string& packageName,
                       bool isBackscreen) const;
    static void reportFailure(const std::string& description);

    Routine DownloadXPZData(bool cachedDataLoaded);
    bool takeEntry(AdJsonFileData& file, const JsonSlotData& entry) const;
    void adoptTree(AdvertTree fresh, bool cachedDataLoaded);

    Routine DownloadAdTexture(int jsonFileId, int wantedSlotInt);
    bool preparesOffset(int jsonFileId, int wantedSlotInt, int offset);
    AdData* advertToLoad(int jsonFileId, int wantedSlotInt, int offset);
    Routine loadFromCache(WantedImage& wanted);
    Routine loadFromServer(WantedImage& wanted);
    AdData* stillWanting(const WantedImage& wanted);
    void forgetCachedImage(WantedImage& wanted, const std::string& why);
    static void giveUp(WantedImage& wanted, const std::string& why);
    void takeImage(AdData& advert, SharedTexture texture);

    int framesUntilXPZSave = -1;
    bool hasQuitForceSaveBeenCalled = false;
};

}  // namespace game
