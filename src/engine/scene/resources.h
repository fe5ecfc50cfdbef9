// What the game asks for by path: templates, pictures, the skin. Each is made the first time it is
// asked for and then kept.
#pragma once

#include <map>
#include <typeindex>

#include "engine/scene/template.h"
#include "engine/service.h"

namespace engine {

class Resources : public Service<Resources> {
public:
    // Replaces whatever was at that path.
    template <class T>
    void add(std::string path, std::function<std::shared_ptr<T>()> make) {
        const auto makeAny = [make] {
            return std::const_pointer_cast<std::remove_const_t<T>>(make());
        };
        entries_.insert_or_assign(std::move(path), Entry{typeid(T), makeAny});
    }

    // The template is named after the last part of its path.
    void addTemplate(std::string path, std::function<void(Object& root)> build);

    // Null when there is nothing of that type at the path.
    template <class T>
    std::shared_ptr<T> find(std::string_view path) {
        return std::static_pointer_cast<T>(find(path, typeid(T)));
    }

private:
    struct Entry {
        std::type_index type;
        std::function<std::shared_ptr<void>()> make;
        std::shared_ptr<void> made;
    };

    std::shared_ptr<void> find(std::string_view path, std::type_index type);

    std::map<std::string, Entry, std::less<>> entries_;
};

inline Resources& resources() {
    return Resources::current();
}

}  // namespace engine
