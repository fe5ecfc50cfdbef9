// The driver's line protocol, which docs/driver.md describes.
#pragma once

#include <string>
#include <string_view>

namespace tools {

class Driver;

// Carries out one command and gives one line of JSON, without its line feed.
std::string answer(Driver& driver, std::string_view line);

}  // namespace tools
