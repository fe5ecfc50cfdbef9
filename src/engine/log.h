// The log: one line a message, on standard error, from any thread. An error is a fault of ours; a
// warning is trouble outside that the game works around.
#pragma once

#include <string>
#include <vector>

#include <fmt/core.h>

namespace engine {

enum class Severity { info, warning, error };

void writeLog(Severity severity, std::string message);

template <class... Values>
void logInfo(fmt::format_string<Values...> format, Values&&... values) {
    writeLog(Severity::info, fmt::format(format, std::forward<Values>(values)...));
}

template <class... Values>
void logWarning(fmt::format_string<Values...> format, Values&&... values) {
    writeLog(Severity::warning, fmt::format(format, std::forward<Values>(values)...));
}

template <class... Values>
void logError(fmt::format_string<Values...> format, Values&&... values) {
    writeLog(Severity::error, fmt::format(format, std::forward<Values>(values)...));
}

// While it lives, it keeps the log's messages for a test to look at, and only errors are printed.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Hands over, and forgets, the messages of that severity.
    std::vector<std::string> take(Severity severity);

private:
    friend void writeLog(Severity, std::string);

    LogCapture* outer_;
    std::vector<std::string> messages_[3];
};

}  // namespace engine
