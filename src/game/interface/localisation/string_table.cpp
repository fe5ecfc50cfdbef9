/*
 * Parses a table, then unescapes its entries, shapes them if they are Arabic, and stores them by
 * key. Errors are handled at two levels: addText catches a BadEscape and drops that one text,
 * while other runtime errors rise to readStringTable and stop it. Entries go straight into the
 * caller's maps, so nothing is rolled back.
 */
#include "game/interface/localisation/string_table.h"

#include "engine/log.h"
#include "engine/storage/xml.h"
#include "engine/ui/text/shaping.h"
#include "game/interface/localisation/unescape.h"

namespace game {
namespace {

// The system shows this one, and shapes it itself.
constexpr std::string_view unshapedKey = "toastRate";
constexpr std::string_view repeatedKey = "The key is already present";

// The key is the first attribute's value, whatever that attribute is called, so the order of
// attributes in the XML matters.
const std::string& keyOf(const XmlNode& element) {
    if (element.attributes.empty()) throw std::runtime_error("A " + element.name + " has no key");
    return element.attributes.front().value;
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    // For a text of blanks alone the search gives npos, which min cuts to the text's size. On the
    // next line npos + 1 wraps to 0 and the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

void addText(const XmlNode& element, bool arabic, Texts& texts) {
    const std::string& key = keyOf(element);
    try {
        std::string text = unescape(element.text);
        if (arabic && key != unshapedKey) text = shapeArabic(text);
        // Of two texts with one key, the first stays.
        if (!texts.emplace(key, text).second) logWarning("{} - {}", repeatedKey, key);
    } catch (const BadEscape& failure) {
        logWarning("{} - {}", failure.what(), key);
    }
}

void addList(const XmlNode& element, bool arabic, TextLists& lists) {
    const std::string& key = keyOf(element);
    std::vector<std::string> items;
    for (const XmlNode& child : element.children) {
        const std::string item = unescape(trimmed(child.text));
        items.push_back(arabic ? shapeArabic(item, {.keepDiacritics = false}) : item);
    }
    // Stricter than for texts: a repeated key ends the reading, and so does a bad escape in an
    // item.
    if (!lists.add(key, std::move(items))) {
        throw std::runtime_error(fmt::format("{} - {}", repeatedKey, key));
    }
}

}  // namespace

std::string TextLists::List::operator[](int index) const {
    if (has(index)) return (*items)[index];
    logError("The string table lacks item {} of the list {}", index, key);
    return {};
}

TextLists::List TextLists::operator[](std::string_view key) const {
    const auto found = lists_.find(key);
    // The list points into the map, so it must not outlive the table. An unknown key gives a null
    // pointer, which has() takes for no items.
    return {std::string(key), found == lists_.end() ? nullptr : &found->second};
}

bool TextLists::add(std::string key, std::vector<std::string> items) {
    return lists_.emplace(std::move(key), std::move(items)).second;
}

bool readStringTable(std::string_view xml, bool arabic, Texts& texts, TextLists& lists) {
    try {
        const XmlNode table = parseXml(xml);
        for (const XmlNode* text : table.descendants("string")) addText(*text, arabic, texts);
        for (const XmlNode* list : table.descendants("string-array")) addList(*list, arabic, lists);
        return true;
    } catch (const std::runtime_error& failure) {
        logError("The string table cannot be read to its end: {}", failure.what());
        return false;
    }
}

}  // namespace game
