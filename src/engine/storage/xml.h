// Reads an XML document into plain values. Comments, and white space between elements, are left
// out.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct XmlAttribute {
    std::string name;
    std::string value;
};

// An element, or a run of text, which has no name.
struct XmlNode {
    std::string name;
    std::vector<XmlAttribute> attributes;
    std::vector<XmlNode> children;
    std::string text;  // all that lies inside the node, at any depth

    // The elements of that name at any depth, in document order.
    std::vector<const XmlNode*> descendants(std::string_view elementName) const;
};

class XmlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The document, whose child is the root element. Throws XmlError when it is not well formed.
XmlNode parseXml(std::string_view source);

}  // namespace engine
