// The gallery's folder. It writes the pictures that were asked for, lists what each cost to draw,
// and remembers whether anything went wrong.
#pragma once

#include <filesystem>

#include "driver/driver.h"
#include "driver/qualities.h"

namespace tools {

class Album {
public:
    Album(std::filesystem::path folder, std::string filter, DriverOptions options);

    // Names are paths in the folder without ".png": "coast/harbour_air".
    bool wants(std::string_view name) const { return name.find(filter_) != name.npos; }

    // Plays a game of its own from a first launch, if any of those pictures is wanted.
    void visit(const std::vector<std::string>& names, const std::function<void(Driver&)>& play);

    void take(Driver& driver, const std::string& name, const Quality& quality = qualities.front());

    // Draws the frame for its cost alone, and speaks only if that is too high.
    void check(Driver& driver, const std::string& name, const Quality& quality = qualities.front());

    // Prints the totals. An empty album is a failure too.
    bool close() const;

private:
    void list(const std::string& name, const Shot& shot, const Quality& quality);

    std::filesystem::path folder_;
    std::string filter_;
    DriverOptions options_;
    int pictures_ = 0;
    int failures_ = 0;
};

void addLandmarks(Album& album);
void addScreens(Album& album);
void addMissions(Album& album);

}  // namespace tools
