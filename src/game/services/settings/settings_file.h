// The settings file: one JSON object of texts, whose keys are the names of the settings.
#pragma once

#include <stdexcept>

#include "game/services/settings/settings.h"

namespace game {

// Its message is one line that names the file and the place in it.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the given file, which must exist, or else the data folder's "settings.json" if there is
// one.
Settings readSettings(const std::string& givenFile, const std::string& dataFolder);

}  // namespace game
