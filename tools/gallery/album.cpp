/*
 * Gives each wanted group of pictures a new Driver and measures its shots against a quality's
 * budget. A DriverError ends only its own group, while other exceptions leave visit. Such errors
 * and exceeded budgets raise one failure count, from which close draws its verdict.
 */
#include "gallery/album.h"

#include <fmt/core.h>

namespace tools {
namespace {

bool fits(const Shot& shot, const Quality& quality) {
    // A shot exactly on a limit still fits.
    return shot.triangles <= quality.mostTriangles && shot.drawCalls <= quality.mostDrawCalls;
}

}  // namespace

Album::Album(std::filesystem::path folder, std::string filter, DriverOptions options)
    : folder_(std::move(folder)), filter_(std::move(filter)), options_(std::move(options)) {}

void Album::visit(const std::vector<std::string>& names,
                  const std::function<void(Driver&)>& play) try {
    if (std::ranges::none_of(names, [this](const std::string& name) { return wants(name); }))
        return;
    Driver driver(options_);
    play(driver);
} catch (const DriverError& error) {
    // names has a last element here: for an empty list none_of is true, so visit returns before
    // anything can throw.
    fmt::print("FAILED on the way to {}: {}\n", names.back(), error.what());
    ++failures_;
}

void Album::take(Driver& driver, const std::string& name, const Quality& quality) {
    if (!wants(name)) return;
    const std::filesystem::path file = folder_ / (name + ".png");
    // A name such as coast/harbour_air needs the coast folder before its shot is written.
    std::filesystem::create_directories(file.parent_path());
    list(name, driver.shoot(file), quality);
    ++pictures_;
}

void Album::check(Driver& driver, const std::string& name, const Quality& quality) {
    const Shot shot = driver.shoot();
    if (!fits(shot, quality)) list(name, shot, quality);
}

void Album::list(const std::string& name, const Shot& shot, const Quality& quality) {
    const bool good = fits(shot, quality);
    fmt::print("{:<40}{:<7}{:>7} triangles{:>5} draws{}\n", name, quality.name, shot.triangles,
               shot.drawCalls, good ? "" : "  OVER BUDGET");
    if (!good) ++failures_;
}

bool Album::close() const {
    fmt::print("{} pictures in {}, {} failures\n", pictures_, folder_.string(), failures_);
    return pictures_ > 0 && failures_ == 0;
}

}  // namespace tools
