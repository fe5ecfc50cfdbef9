// The components that fit a screen's texts to the language.
#pragma once

#include "engine/ui/widgets/displays.h"
#include "game/prelude.h"

namespace engine {
class WorldText;
}

namespace game {

// Fills its object's text widget before the first frame. With an unknown key the text stays.
class setLanguageString : public Component {
public:
    explicit setLanguageString(std::string key = {}) : LocalizationName(std::move(key)) {}

    std::string LocalizationName;
    bool isArrayString = false;
    int ArrayKey = 0;
    bool forceUpper = false;
    Ref<TextWidget> text;

    void onCreate() override;
    void beforeFirstFrame() override;
};

class setLanguageStringArray : public Component {};

// Gives its object's text the Arabic font, when Arabic fonts are in use.
class changeFont : public Component {
public:
    Font arabic = Font::bold;
    Ref<TextWidget> text;
    Ref<WorldText> meshText;

    void onEnable() override;
};

}  // namespace game
