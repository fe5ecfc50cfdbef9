/*
 * Loads and saves preferences as a JSON object, with a backup of the previous contents beside it.
 * Loading tries the main file, then the backup, then settles for no values, and renames a damaged
 * file out of the way. Storing writes only when the values differ from what the main file is known
 * to hold, which `stored_` remembers between the two.
 */
#include "engine/storage/preference_file.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/storage/asset_files.h"
#include "engine/storage/replace_file.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// Compared as double, so the check comes before any narrowing: 3000000000 does not fit an int, and
// parse() leaves that key out.
template <class Number>
bool fits(const Json& value) {
    const auto number = value.get<double>();
    return number >= std::numeric_limits<Number>::lowest() &&
           number <= std::numeric_limits<Number>::max();
}

std::optional<PreferenceValues> parse(const std::string& text) {
    // With exceptions off, bad text yields a discarded value, which is no object and so ends in
    // nothing, as does empty text.
    const Json document = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!document.is_object()) return std::nullopt;

    PreferenceValues values;
    for (const auto& [key, value] : document.items()) {
        // Values of other kinds, such as true, null or a list, are left out without failing the
        // whole file.
        if (value.is_number_integer() && fits<int>(value)) values[key] = value.get<int>();
        if (value.is_number_float() && fits<float>(value)) values[key] = value.get<float>();
        if (value.is_string()) values[key] = value.get<std::string>();
    }
    return values;
}

std::string print(const PreferenceValues& values) {
    Json document = Json::object();
    for (const auto& [key, value] : values) {
        // A whole float such as 2.0 is printed with its decimal point, so parse() reads it back as
        // a float and not an int.
        document[key] = std::visit([](const auto& held) { return Json(held); }, value);
    }
    constexpr int indent = 2;
    // Text that is not valid UTF-8 gets replacement characters; the default handler would throw.
    return document.dump(indent, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace) +
           '\n';
}

bool isPresent(const std::filesystem::path& path) {
    std::error_code unreachable;
    // A path that cannot be examined counts as absent instead of throwing.
    return std::filesystem::exists(path, unreachable);
}

std::filesystem::path freeNameForDamaged(const std::filesystem::path& path) {
    // Counts up past earlier damaged copies, so none of them is overwritten.
    for (int number = 1;; ++number) {
        std::filesystem::path name = path.string() + ".damaged-" + std::to_string(number);
        if (!isPresent(name)) return name;
    }
}

}  // namespace

PreferenceFile::PreferenceFile(const std::filesystem::path& folder, Disk& disk)
    : disk_(disk),
      path_(folder / "preferences.json"),
      backupPath_(folder / "preferences.json.backup") {}

PreferenceValues PreferenceFile::load() {
    // Stays empty when the values come from the backup. The next store() then writes the main file
    // even if nothing changed, and leaves the backup alone.
    stored_ = readOrSetAside(path_);
    if (stored_) return *stored_;
    return readOrSetAside(backupPath_).value_or(PreferenceValues{});
}

std::optional<PreferenceValues> PreferenceFile::readOrSetAside(const std::filesystem::path& path) {
    if (!isPresent(path)) return std::nullopt;
    // A file that exists but cannot be read becomes empty text and is treated as damaged.
    if (auto values = parse(readFile(path).value_or(""))) return values;

    const std::filesystem::path aside = freeNameForDamaged(path);
    if (disk_.rename(path, aside)) {
        logWarning("{} is damaged and has been set aside as {}", path.string(),
                   aside.filename().string());
    } else {
        logWarning("{} is damaged and cannot be set aside: progress will not be saved",
                   path.string());
        // Blocking keeps later writes from replacing the damaged file still in place. The warning
        // has been given, so store() stays quiet.
        blocked_ = warned_ = true;
    }
    return std::nullopt;
}

void PreferenceFile::store(const PreferenceValues& values) {
    // The order matters: unchanged values skip the write, and only a failed write gets as far as
    // the warning, which is given once.
    if (stored_ == values || write(values) || warned_) return;
    logWarning("Cannot write {}: progress is not being saved", path_.string());
    warned_ = true;
}

bool PreferenceFile::write(const PreferenceValues& values) {
    if (blocked_) return false;
    // The backup is a copy and not a rename, so that there is no moment without the file itself.
    if (stored_ && !replaceFile(backupPath_, print(*stored_), disk_)) return false;
    // On failure `stored_` keeps the old values, so the next store() of changed values tries
    // again.
    if (!replaceFile(path_, print(values), disk_)) return false;
    stored_ = values;
    return true;
}

}  // namespace engine
