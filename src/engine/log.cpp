/*
 * Prints each message with its severity's prefix, or stores it in the innermost living capture.
 * One mutex guards the capture pointer and the stored messages, so threads may log while a test
 * takes. Captures link through outer_ as a stack, so they must end in the reverse order of their
 * creation.
 */
#include "engine/log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace engine {
namespace {

std::mutex logMutex;
LogCapture* capture = nullptr;

constexpr const char* prefixes[] = {"", "warning: ", "error: "};

}  // namespace

void writeLog(Severity severity, std::string message) {
    const auto level = static_cast<std::size_t>(severity);
    const std::scoped_lock lock(logMutex);
    if (!capture || severity == Severity::error) {
        std::fprintf(stderr, "%s%s\n", prefixes[level], message.c_str());
    }
    // An error goes both ways, so the move has to come after the print.
    if (capture) capture->messages_[level].push_back(std::move(message));
}

LogCapture::LogCapture() {
    const std::scoped_lock lock(logMutex);
    outer_ = std::exchange(capture, this);
}

LogCapture::~LogCapture() {
    const std::scoped_lock lock(logMutex);
    capture = outer_;
}

std::vector<std::string> LogCapture::take(Severity severity) {
    const std::scoped_lock lock(logMutex);
    return std::exchange(messages_[static_cast<std::size_t>(severity)], {});
}

}  // namespace engine
