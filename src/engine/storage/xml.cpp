/*
 * Parses with pugixml, then copies its tree into nodes that own their strings, so the result
 * outlives the parser's document. Copying and searching both recurse, as deep as the elements are
 * nested.
 */
#include "engine/storage/xml.h"

#include <fmt/core.h>
#include <pugixml.hpp>

namespace engine {
namespace {

XmlNode copyOf(const pugi::xml_node& source) {
    XmlNode node{.name = source.name(), .text = source.value()};
    for (const pugi::xml_attribute& attribute : source.attributes()) {
        node.attributes.push_back({attribute.name(), attribute.value()});
    }
    for (const pugi::xml_node& child : source.children()) {
        // The child's text is complete once it is copied, so an element holding x and then a child
        // holding y gets the text xy.
        node.text += node.children.emplace_back(copyOf(child)).text;
    }
    return node;
}

void gather(const XmlNode& parent, std::string_view name, std::vector<const XmlNode*>& found) {
    for (const XmlNode& child : parent.children) {
        if (child.name == name) found.push_back(&child);
        gather(child, name, found);
    }
}

}  // namespace

// Matches are searched too, so one inside another is found as well, the outer first. The pointers
// lead into this tree and last only while it is neither changed nor destroyed.
std::vector<const XmlNode*> XmlNode::descendants(std::string_view elementName) const {
    std::vector<const XmlNode*> found;
    gather(*this, elementName, found);
    return found;
}

XmlNode parseXml(std::string_view source) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(source.data(), source.size());
    if (!result) throw XmlError(fmt::format("{} at byte {}", result.description(), result.offset));
    return copyOf(document);
}

}  // namespace engine
