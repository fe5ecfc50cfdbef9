// The fixture for journeys with a server. A test says what the server answers and which settings
// lead to it, and then launches the game. Any logged error fails the test.
#pragma once

#include <thread>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "driver/driver.h"
#include "engine/log.h"
#include "engine/platform/temporary_folder.h"
#include "engine/storage/asset_files.h"
#include "engine/storage/replace_file.h"
#include "tests/journeys/services/web_server.h"

class OnlineJourney : public testing::Test {
protected:
    using Json = nlohmann::json;

    ~OnlineJourney() override {
        driver.reset();
        EXPECT_THAT(log.take(engine::Severity::error), testing::IsEmpty());
    }

    // Quits the game first, if it runs.
    void launch() {
        driver.reset();
        ASSERT_TRUE(engine::replaceFile(dataFolder + "/settings.json", settings.dump()));
        driver.emplace(tools::DriverOptions{.device = {.dataFolder = dataFolder}});
    }

    // The network takes real time, so this runs frames at leisure. The limit only ends a hang.
    [[nodiscard]] bool waitFor(const std::function<bool()>& condition) {
        const auto atLeisure = [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return condition();
        };
        return driver->runUntil(atLeisure, 300);
    }

    bool shows(std::string_view handler) const {
        return std::ranges::count(driver->buttons(), handler) > 0;
    }

    std::string png(engine::Color color, int width = 8, int height = 8) const {
        const engine::TemporaryFolder scratch;
        EXPECT_TRUE(engine::Image(width, height, color).writePng(scratch.file("picture.png")));
        return engine::readFile(scratch.file("picture.png")).value();
    }

    // Those that have reached the server for that property, and have all the wanted fields.
    int hits(const std::string& property, const Json& wanted) const {
        int count = 0;
        for (const std::string& body : server.requests("/collect")) {
            const Json batch = Json::parse(body);
            if (batch["property"] != property) continue;
            for (const Json& hit : batch["hits"]) {
                Json overwritten = hit;
                overwritten.update(wanted);
                count += overwritten == hit;
            }
        }
        return count;
    }

    engine::LogCapture log;
    WebServer server;
    engine::TemporaryFolder home;
    std::string dataFolder = home.file("share/data");
    Json settings{{"trustedCertificate", server.certificateFile()}};
    std::optional<tools::Driver> driver;
};
