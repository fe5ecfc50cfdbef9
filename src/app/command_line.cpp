/*
 * Turns the command line into an Options object by way of CLI11. The constructor ties the options
 * to the caller's Options, the add overloads tie further ones to variables of the caller, and
 * parse fills them all. Sizes and languages go through readers that throw CLI::ValidationError,
 * which parse catches with CLI11's other parse errors and turns into an exit status. The tied
 * variables must therefore outlive the parse call.
 */
#include "app/command_line.h"

#include <charconv>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "engine/platform/language.h"

namespace app {
namespace {

constexpr int shortestSide = 200;
constexpr int longestSide = 8192;

// Overflowing or empty text leaves side at 0, which the lower limit then rejects, so the error
// code need not be looked at.
std::optional<int> sideIn(std::string_view text) {
    int side = 0;
    const char* last = text.data() + text.size();
    // The number must use up the text: "720x3" stops at the x and is refused.
    const bool whole = std::from_chars(text.data(), last, side).ptr == last;
    return whole && side >= shortestSide && side <= longestSide ? std::optional(side)
                                                                : std::nullopt;
}

void readSize(std::string_view text, Options& options) {
    const std::size_t cross = text.find('x');
    // Without a cross, substr takes the whole text as the width, and the missing height causes the
    // refusal.
    const std::optional<int> width = sideIn(text.substr(0, cross));
    const std::optional<int> height =
        cross == text.npos ? std::nullopt : sideIn(text.substr(cross + 1));
    if (!width || !height) {
        throw CLI::ValidationError(
            "--size",
            fmt::format("'{}' is not a size such as 1280x720, with each side from {} to {}", text,
                        shortestSide, longestSide));
    }
    // Written once both sides have passed, so a refused size leaves the options as they were.
    options.width = *width;
    options.height = *height;
}

void readLanguage(std::string_view text, Options& options) {
    const std::optional<std::string> language = engine::languageNamed(text);
    if (!language) {
        throw CLI::ValidationError(
            "--language",
            fmt::format("'{}' is not a language named in English, such as French", text));
    }
    options.language = *language;
}

}  // namespace

// CLI::App takes the description before the name, the reverse of the order here.
CommandLine::CommandLine(const std::string& program, const std::string& description,
                         Options& options)
    : parser_(std::make_unique<CLI::App>(description, program)) {
    parser_->add_option("--data-dir", options.dataFolder, "Where progress and settings are kept")
        ->type_name("FOLDER");
    parser_->add_option("--settings", options.settingsFile, "The hosts and ids of the services")
        ->type_name("FILE");
    // The default in the help is read from options now, before parsing can change it.
    parser_
        ->add_option_function<std::string>(
            "--size", [&options](const std::string& text) { readSize(text, options); },
            fmt::format("The screen's size in pixels (default {}x{})", options.width,
                        options.height))
        ->type_name("WxH");
    add("--fullscreen", options.fullscreen, "Fill the display");
    parser_
        ->add_option_function<std::string>(
            "--language", [&options](const std::string& text) { readLanguage(text, options); },
            "The language, named in English: French")
        ->type_name("NAME");
    add("--touch", options.touch, "Play by touch and tilt; the mouse serves as a finger");
    parser_->set_version_flag("--version", program + " " VERANDEL_VERSION,
                              "Print the version and exit");
    // Holds its own copy of program, since the parser keeps this function after the constructor's
    // reference has gone.
    parser_->failure_message([program](const CLI::App*, const CLI::Error& error) {
        return fmt::format("{}: {} (try --help)\n", program, error.what());
    });
}

// Defined here because the header only declares CLI::App, and unique_ptr needs the whole type to
// delete it.
CommandLine::~CommandLine() = default;

void CommandLine::add(const std::string& name, bool& flag, const std::string& help) {
    parser_->add_flag(name, flag, help);
}

// The number stays empty if the option is not given, which tells that case from a given 0.
void CommandLine::add(const std::string& name, std::optional<std::uint64_t>& number,
                      const std::string& help) {
    parser_->add_option(name, number, help)->type_name("N");
}

void CommandLine::add(const std::string& name, std::string& text, const std::string& help) {
    parser_->add_option(name, text, help);
}

// CLI11 also throws for --help and --version, so these arrive in the same handler as errors.
std::optional<int> CommandLine::parse(int count, const char* const* arguments) {
    try {
        parser_->parse(count, arguments);
        return std::nullopt;
    } catch (const CLI::ParseError& reason) {
        // exit prints the message and gives 0 for help and version; its various error codes become
        // one EXIT_FAILURE.
        return parser_->exit(reason) == EXIT_SUCCESS ? EXIT_SUCCESS : EXIT_FAILURE;
    }
}

}  // namespace app
