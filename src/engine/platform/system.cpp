/*
 * Wraps calls to glibc, POSIX and SDL, each of which can be used without the others. Only the stop
 * request is shared state: the signal handler sets one flag and `wasAskedToStop` reads it. Nothing
 * here clears the flag, so a request stands until the process ends.
 */
#include "engine/platform/system.h"

#include <atomic>
#include <csignal>
#include <cstdlib>

#include <SDL.h>
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include "engine/log.h"

namespace engine {
namespace {

std::atomic<bool> askedToStop = false;

// Empty unless the variable holds an absolute path.
std::string folderInVariable(const char* variable) {
    const char* value = std::getenv(variable);
    // A relative path counts as unset: with XDG_DATA_HOME at "data", `userDataFolder` goes on to
    // HOME.
    return value && value[0] == '/' ? value : "";
}

}  // namespace

void keepFreedMemory() {
#ifdef __GLIBC__
    constexpr int mebibyte = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, 256 * mebibyte);
    mallopt(M_MMAP_THRESHOLD, mebibyte);  // pictures go back at once, and leave no holes
    mallopt(M_ARENA_MAX, 1);  // what the loading threads free serves the game's thread too
#endif
}

void returnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void catchStopSignals() {
    // The zeroed flags leave out SA_RESTART, which is why a waiting read ends early.
    struct sigaction action {};
    // A handler may interrupt any code at any point, so it does no more than store to an atomic.
    action.sa_handler = [](int) { askedToStop = true; };
    for (const int signal : {SIGINT, SIGTERM}) sigaction(signal, &action, nullptr);
}

bool wasAskedToStop() {
    return askedToStop;
}

std::string userDataFolder(const std::string& name) {
    if (const std::string data = folderInVariable("XDG_DATA_HOME"); !data.empty())
        return data + '/' + name;
    const std::string home = folderInVariable("HOME");
    return home.empty() ? "" : home + "/.local/share/" + name;
}

std::optional<float> displayDotsPerInch() {
    float dotsPerInch = 0;
    const bool told = SDL_GetDisplayDPI(0, nullptr, &dotsPerInch, nullptr) == 0;
    // A density of zero counts as not told, so callers can divide by the result.
    return told && dotsPerInch > 0 ? std::optional(dotsPerInch) : std::nullopt;
}

void setScreenKeptAwake(bool awake) {
    awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void openWithSystem(const std::string& link) {
    if (SDL_OpenURL(link.c_str()) != 0) logWarning("Cannot open {}: {}", link, SDL_GetError());
}

// The duplicate keeps the real standard error open while its usual number points elsewhere.
SilencedErrors::SilencedErrors() : original_(dup(STDERR_FILENO)) {
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
}

SilencedErrors::~SilencedErrors() {
    // This also closes the descriptor for /dev/null that stood in its place.
    dup2(original_, STDERR_FILENO);
    close(original_);
}

}  // namespace engine
