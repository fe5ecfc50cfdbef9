/*
 * Turns a line of text into calls on the driver, and their outcome into a line of JSON. The first
 * word selects a function from a table; that function takes its arguments from the remaining words
 * and may add fields to the reply. Commands read all their words before they act, so an exception
 * from the reading leaves the game as it was.
 */
#include "driver/commands.h"

#include <nlohmann/json.hpp>

#include "driver/pilot/flight_plans.h"
#include "driver/routes.h"
#include "driver/state.h"
#include "driver/words.h"

namespace tools {
namespace {

using namespace engine;
using Kind = PointerEvent::Kind;

// Braces guarantee evaluation from left to right, so the words become x, y and z in the order of
// the line. The arguments of an ordinary function call would carry no such guarantee.
Vec3 vectorIn(Words& words) {
    return {words.number(), words.number(), words.number()};
}

void run(Driver& driver, Words& words, Json&) {
    const float seconds = words.seconds();
    words.end();
    driver.run(seconds);
}

void axis(Driver& driver, Words& words, Json&) {
    const auto which = words.oneOf<Axis>({{"Vertical", Axis::vertical},
                                          {"Horizontal", Axis::horizontal},
                                          {"Vertical2", Axis::vertical2},
                                          {"Horizontal2", Axis::horizontal2}});
    const float value = words.number();
    words.end();
    driver.holdAxis(which, value);
}

void press(Driver& driver, Words& words, Json&) {
    const auto button = words.oneOf<Button>({{"Brake", Button::brake}, {"Back", Button::back}});
    words.end();
    driver.press(button);
}

void pointer(Driver& driver, Words& words, Json&) {
    const auto kind =
        words.oneOf<Kind>({{"down", Kind::down}, {"move", Kind::move}, {"up", Kind::up}});
    const Vec2 position{words.number(), words.number()};
    // The finger may be left out and is then 0.
    const int finger = words.empty() ? 0 : words.integer();
    words.end();
    driver.pointer(kind, position, finger);
}

void tilt(Driver& driver, Words& words, Json&) {
    const Vec3 gravity = vectorIn(words);
    words.end();
    driver.tilt(gravity);
}

// The handler is the whole rest of the line, so there is nothing left to check with end().
void click(Driver& driver, Words& words, Json&) {
    driver.click(words.rest());
}

void app(Driver& driver, Words& words, Json&) {
    const bool pauses = words.oneOf<bool>({{"pause", true}, {"resume", false}});
    words.end();
    pauses ? driver.pause() : driver.resume();
}

void place(Driver& driver, Words& words, Json&) {
    const Vec3 position = vectorIn(words);
    const float heading = words.number();
    words.end();
    driver.place(position, heading);
}

void land(Driver& driver, Words& words, Json&) {
    const int padId = words.integer();
    words.end();
    landOnPad(driver, padId);
}

void pilot(Driver& driver, Words& words, Json&) {
    // Without a time on the line, the default orders apply.
    PilotOrders orders;
    if (!words.empty()) orders.mostSeconds = words.seconds();
    words.end();
    flyMission(driver, orders);
}

void state(Driver& driver, Words& words, Json& reply) {
    words.end();
    // Merges the state's fields into the reply, beside "ok".
    reply.update(stateOf(driver));
}

void find(Driver& driver, Words& words, Json& reply) {
    reply["position"] = toJson(driver.find(words.rest()));
}

void shot(Driver& driver, Words& words, Json& reply) {
    const Shot taken = driver.shoot(words.rest());
    reply["triangles"] = taken.triangles;
    reply["draws"] = taken.drawCalls;
}

void quit(Driver& driver, Words& words, Json&) {
    words.end();
    driver.quit();
}

using Command = void (*)(Driver&, Words&, Json& reply);

Command commandIn(Words& words) {
    if (words.empty()) throw DriverError("the line is empty");
    return words.oneOf<Command>({
        {"run", run},
        {"axis", axis},
        {"press", press},
        {"pointer", pointer},
        {"tilt", tilt},
        {"click", click},
        {"app", app},
        {"place", place},
        {"land", land},
        {"pilot", pilot},
        {"state", state},
        {"find", find},
        {"shot", shot},
        {"quit", quit},
    });
}

// Any standard exception becomes a reply with "ok" false and its message, so one bad command does
// not end the session. Fields already added to the reply are dropped, but what the command has
// done to the game stays done.
Json replyTo(Driver& driver, Words words) try {
    Json reply{{"ok", true}};
    commandIn(words)(driver, words, reply);
    return reply;
} catch (const std::exception& error) {
    return {{"ok", false}, {"error", error.what()}};
}

}  // namespace

std::string answer(Driver& driver, std::string_view line) {
    // For the JSON library, a negative indent means no line breaks.
    constexpr int oneLine = -1;
    // Text stays UTF-8 instead of being escaped. Bytes that are not valid UTF-8 are replaced,
    // since dump() would otherwise throw, and here that would be outside the reach of replyTo's
    // handler.
    return replyTo(driver, Words(line))
        .dump(oneLine, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

}  // namespace tools
