// The player's settings and progress: integers, numbers and texts under flat keys, kept as one JSON
// object in the data folder. A value that is missing, or is of another type, reads as the fallback.
//
// Setting a value changes memory only. At the end of a frame in which `save` was called, it goes
// with all that frame's changes to be written on another thread, as the disk may keep a frame
// waiting; whenever the application pauses or quits, it is written before the game goes on.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/service.h"

namespace engine {

class Disk;
class PreferenceWriter;

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;

class Preferences : public Service<Preferences> {
public:
    // Reads what the folder holds. With an empty folder name, values live in memory only.
    explicit Preferences(const std::string& folder = {});
    Preferences(const std::string& folder, Disk& disk);
    ~Preferences();

    bool contains(std::string_view key) const;
    int integer(std::string_view key, int fallback = 0) const;
    float number(std::string_view key, float fallback = 0) const;
    std::string text(std::string_view key, std::string_view fallback = {}) const;

    void setInteger(std::string_view key, int value);
    void setNumber(std::string_view key, float value);
    void setText(std::string_view key, std::string_view value);
    void erase(std::string_view key);
    void clear();

    // Asks for everything to be written at the end of this frame.
    void save() { saveWanted_ = true; }

    // Honours the frame's calls of `save`.
    void endFrame();
    // Returns once all is written, if anything differs from what the disk holds.
    void writeNow();

private:
    template <class Value>
    Value valueOr(std::string_view key, Value fallback) const;

    std::unique_ptr<PreferenceWriter> writer_;
    PreferenceValues values_;
    bool saveWanted_ = false;
};

inline Preferences& preferences() {
    return Preferences::current();
}

}  // namespace engine
