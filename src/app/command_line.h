// The game's options, read from the command line. Another program that runs the game may add its
// own.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/options.h"

namespace CLI {
class App;
}

namespace app {

class CommandLine {
public:
    CommandLine(const std::string& program, const std::string& description, Options& options);
    ~CommandLine();

    void add(const std::string& name, bool& flag, const std::string& help);
    void add(const std::string& name, std::optional<std::uint64_t>& number,
             const std::string& help);
    void add(const std::string& name, std::string& text, const std::string& help);

    // Gives an exit status if the program should end now: after the help, the version or an error,
    // each of which has then been printed.
    std::optional<int> parse(int count, const char* const* arguments);

private:
    std::unique_ptr<CLI::App> parser_;
};

}  // namespace app
