// Collects the hits of one analytics property and sends them in batches to the analytics host in
// the settings. A batch that fails is tried again with the next. If too many hits wait, the oldest
// go.
#pragma once

#include <deque>
#include <map>
#include <string>

#include "engine/net/download.h"
#include "game/prelude.h"

namespace game {

struct TrackerSetup {
    std::string trackingCode;
    std::string appName;
    std::string bundleId;
    std::string appVersion;
    int dispatchPeriod = 0;   // seconds
    int sampleFrequency = 0;  // per cent of all devices
};

class Tracker {
public:
    using Fields = std::map<std::string, std::string>;

    static constexpr const char* userIdField = "userId";

    void setUp(TrackerSetup setup) { setup_ = std::move(setup); }

    // Goes with every batch of hits.
    void set(const std::string& field, const std::string& value) { common_[field] = value; }

    void screenView(const std::string& name);
    void event(const std::string& category, const std::string& action, const std::string& label,
               int value);
    void exception(const std::string& description, bool fatal);

    // Once a frame.
    void dispatchIfDue();

    const std::deque<Fields>& waitingHits() const { return waiting_; }

private:
    void add(Fields hit);
    bool maySend();
    void sendBatch();
    void settleBatch();
    void dropOldest();

    TrackerSetup setup_;
    Fields common_;
    std::deque<Fields> waiting_;
    std::deque<Fields> sent_;  // the batch under way
    std::optional<Download> dispatch_;
    double lastDispatch_ = 0;  // in real time
};

}  // namespace game
