#include "game/services/settings/settings_file.h"

#include <filesystem>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/storage/asset_files.h"
#include "game/services/web/web.h"

namespace game {
namespace {

using nlohmann::json;

struct Form {
    const char* description;
    bool (*fits)(std::string_view value);
};

bool isPlainName(std::string_view value, std::string_view signs) {
    return std::ranges::all_of(value, [&](unsigned char letter) {
        return std::isalnum(letter) || signs.find(static_cast<char>(letter)) != signs.npos;
    });
}

constexpr Form anyText{"a text", [](std::string_view) { return true; }};
constexpr Form code{"a code of letters, digits, dots and dashes",
                    [](std::string_view value) { return isPlainName(value, ".-_"); }};
constexpr Form host{"a host, such as example.org or example.org:8443",
                    [](std::string_view value) { return isPlainName(value, ".-:[]"); }};
constexpr Form link{"an https or market link", isSafeLink};
constexpr Form file{"the path of a file", [](std::string_view value) {
                        return readFile(std::string(value)).has_value();
                    }};

struct Key {
    std::string_view name;
    std::string Settings::*setting;
    Form form;
};

constexpr Key keys[] = {
    {"trustedCertificate", &Settings::trustedCertificate, file},
    {"statisticsHost", &Settings::statisticsHost, host},
    {"productCode", &Settings::productCode, code},
    {"analyticsHost", &Settings::analyticsHost, host},
    {"analyticsProperty", &Settings::analyticsProperty, anyText},
    {"houseAdvertHost", &Settings::houseAdvertHost, host},
    {"houseAdvertProperty", &Settings::houseAdvertProperty, anyText},
    {"expectedHouseAdvertProperty", &Settings::expectedHouseAdvertProperty, anyText},
    {"advertHost", &Settings::advertHost, host},
    {"bannerUnit", &Settings::bannerUnit, anyText},
    {"interstitialUnit", &Settings::interstitialUnit, anyText},
    {"rewardUnit", &Settings::rewardUnit, anyText},
    {"pushHost", &Settings::pushHost, host},
    {"pushApplication", &Settings::pushApplication, code},
    {"developerPage", &Settings::developerPage, link},
    {"socialPage", &Settings::socialPage, link},
};

void take(Settings& read, const std::string& name, const json& value) {
    const auto key = std::ranges::find(keys, name, &Key::name);
    const std::string quoted = json(name).dump();
    if (key == std::end(keys)) throw SettingsError("unknown key " + quoted);
    const auto* text = value.get_ptr<const std::string*>();
    if (!text || !(text->empty() || key->form.fits(*text)))
        throw SettingsError(fmt::format("{} must be {}", quoted, key->form.description));
    read.*key->setting = *text;
}

Settings settingsIn(const std::string& path) try {
    const std::optional<std::string> text = readFile(path);
    if (!text) throw SettingsError("cannot be read");
    const json document = json::parse(*text);
    if (!document.is_object()) throw SettingsError("must hold one JSON object");
    Settings read;
    for (const auto& [name, value] : document.items()) take(read, name, value);
    return read;
} catch (const std::exception& error) {
    throw SettingsError(fmt::format("{}: {}", path, error.what()));
}

}  // namespace

Settings readSettings(const std::string& givenFile, const std::string& dataFolder) {
    if (!givenFile.empty()) return settingsIn(givenFile);
    const std::string usual = dataFolder + "/settings.json";
    std::error_code unreachable;
    const bool exists = !dataFolder.empty() && std::filesystem::exists(usual, unreachable);
    return exists ? settingsIn(usual) : Settings{};
}

}  // namespace game
