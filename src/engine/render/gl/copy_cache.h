// The graphics card's copies of shared assets, each kept for as long as its original lives.
#pragma once

#include <map>
#include <memory>

namespace engine::gl {

template <class Asset, class Copy>
class CopyCache {
public:
    // A copy is made from the asset on first use.
    Copy& of(const std::shared_ptr<Asset>& asset) {
        const auto known = copies_.find(asset);
        if (known != copies_.end()) return known->second;
        return copies_.try_emplace(asset, *asset).first->second;
    }

    void dropOrphans() {
        std::erase_if(copies_, [](const auto& entry) { return entry.first.expired(); });
    }

    // The orphans, and the copies of living assets that fail the test.
    void dropAllBut(auto kept) {
        std::erase_if(copies_,
                      [&](auto& entry) { return entry.first.expired() || !kept(entry.second); });
    }

    // Each asset is held meanwhile, as another thread may let it go.
    void forEachLiving(auto visit) {
        for (auto& [asset, copy] : copies_)
            if (const auto living = asset.lock()) visit(copy);
    }

    std::size_t size() const { return copies_.size(); }

private:
    // By owner, not by address: a new asset may be given the address of a dead one.
    std::map<std::weak_ptr<Asset>, Copy, std::owner_less<>> copies_;
};

}  // namespace engine::gl
