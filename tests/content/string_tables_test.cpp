// The shipped tables: the English one against the code, and every other against the English one.
// A key that is put together at run time logs an error if it is missing, which fails a journey.
#include <filesystem>

// Under the sanitizers GCC 12 warns, wrongly, about the insides of this header.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <functional>
#include <regex>
#pragma GCC diagnostic pop

#include <gmock/gmock.h>

#include "engine/log.h"
#include "engine/storage/asset_files.h"
#include "engine/storage/xml.h"
#include "engine/ui/text/font_face.h"
#include "engine/ui/text/shaping.h"
#include "engine/ui/text/utf8.h"
#include "game/interface/localisation/string_table.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// Every text as the game holds it. Those of lists are under "key[index]".
Texts textsOf(const std::string& folder) {
    const std::string xml = readAsset("Localization/" + folder + "/strings.xml");
    LogCapture log;
    Texts texts;
    TextLists lists;
    EXPECT_TRUE(readStringTable(xml, folder == "values-ar", texts, lists));
    EXPECT_THAT(log.take(Severity::warning), testing::IsEmpty());

    const XmlNode table = parseXml(xml);
    for (const XmlNode* element : table.descendants("string-array")) {
        const TextLists::List list = lists[element->attributes.front().value];
        for (int index = 0; list.has(index); ++index)
            texts[fmt::format("{}[{}]", list.key, index)] = list[index];
    }
    return texts;
}

std::vector<std::string> tableFolders() {
    std::vector<std::string> folders;
    for (const auto& folder : fs::directory_iterator(shippedPath("assets/Localization")))
        folders.push_back(folder.path().filename());
    return folders;
}

// The lines of the game's sources that may name a text.
std::vector<std::string> linesWithLiterals() {
    const fs::path sources = fs::canonical(shippedPath("assets")).parent_path() / "src/game";
    std::vector<std::string> lines;
    for (const auto& file : fs::recursive_directory_iterator(sources)) {
        if (!file.is_regular_file()) continue;
        std::istringstream code(readFile(file.path()).value());
        for (std::string line; std::getline(code, line);) {
            if (line.find('"') != line.npos && !line.starts_with('#')) lines.push_back(line);
        }
    }
    return lines;
}

TEST(StringTables, TheEnglishOneHasEveryTextThatTheSourcesName) {
    const struct {
        std::regex use;
        std::string key;
    } ways[] = {
        {std::regex(R"re(localised\("([\w/]+)"\))re"), "$1"},
        {std::regex(R"re(localised\([^()"]+\? "(\w+)")re"), "$1"},
        {std::regex(R"re(localised\(.+\? "\w+" : "(\w+)")re"), "$1"},
        {std::regex(R"re((?:tally|metres|answer)\("(\w+)")re"), "$1"},
        {std::regex(R"re("(msg_\w*[a-z])")re"), "$1"},
        {std::regex(R"re("(level_\w*[a-z])")re"), "$1[0]"},
        {std::regex(R"re((?:showHelp|helpLine)\("(\w+)", (\d+))re"), "level_help_message_$1[$2]"},
    };
    const Texts english = textsOf("values");
    const std::vector<std::string> lines = linesWithLiterals();
    for (const auto& [use, key] : ways) {
        int uses = 0;
        for (const std::string& line : lines) {
            for (std::sregex_iterator at(line.begin(), line.end(), use), end; at != end; ++at) {
                EXPECT_TRUE(english.contains(at->format(key))) << at->format(key);
                ++uses;
            }
        }
        EXPECT_GT(uses, 0) << "the sources no longer name texts in one of these ways";
    }
}

TEST(StringTables, EachHasTheTextsOfTheEnglishOneAndNoOthers) {
    const Texts english = textsOf("values");
    EXPECT_THAT(tableFolders(), testing::IsSupersetOf({"values-fr", "values-de", "values-es",
                                                       "values-pt", "values-ru", "values-ar"}));
    for (const std::string& folder : tableFolders()) {
        Texts texts = textsOf(folder);
        for (const auto& [key, text] : texts)
            EXPECT_TRUE(english.contains(key)) << folder << " has " << key;
        for (const auto& [key, text] : english) EXPECT_NE(texts[key], "") << folder << ": " << key;
    }
}

TEST(StringTables, TheFontsHaveAGlyphForEveryCharacter) {
    for (const std::string& folder : tableFolders()) {
        for (const auto& [key, text] : textsOf(folder)) {
            for (const char32_t character : decodeUtf8(text)) {
                EXPECT_TRUE(faceOf(Font::bold).hasGlyph(character) &&
                            faceOf(Font::regular).hasGlyph(character))
                    << folder << ": " << key << " has U+" << std::hex << unsigned{character};
            }
        }
    }
}

// The first letter sets the direction of its line, also of one that is only half typed.
TEST(StringTables, ArabicTextsReadFromRightToLeft) {
    for (const auto& [key, text] : textsOf("values-ar")) {
        EXPECT_TRUE(key.starts_with("numbers") || readsRightToLeft(decodeUtf8(text))) << key;
    }
}

}  // namespace
}  // namespace game
