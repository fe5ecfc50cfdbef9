// One language's texts and lists of texts by key, and how they are read from XML.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/prelude.h"

namespace game {

using Texts = std::map<std::string, std::string, std::less<>>;

// lists[key][index] is safe: what is missing gives an empty text and a line in the log.
class TextLists {
public:
    struct List {
        std::string operator[](int index) const;
        bool has(int index) const { return items && index >= 0 && index < std::ssize(*items); }

        std::string key;
        const std::vector<std::string>* items;
    };

    List operator[](std::string_view key) const;
    bool contains(std::string_view key) const { return lists_.contains(key); }

    // False if the key is taken.
    bool add(std::string key, std::vector<std::string> items);

private:
    std::map<std::string, std::vector<std::string>, std::less<>> lists_;
};

// Adds the "string" and then the "string-array" elements. A bad text is skipped; any other flaw
// ends the reading, which keeps what came before it and returns false. Both are logged.
bool readStringTable(std::string_view xml, bool arabic, Texts& texts, TextLists& lists);

}  // namespace game
