// Small dealings with the operating system, for the program that runs the game.
#pragma once

#include <optional>
#include <string>

namespace engine {

// Keeps freed memory in the process. Software drawing takes and frees many blocks every frame, and
// some scenes run at under half the speed if each goes back to the kernel.
void keepFreedMemory();

// Hands it back all the same, after work that needed much and will not come again soon.
void returnFreedMemory();

// From now on SIGINT and SIGTERM do not end the process, but make `wasAskedToStop` true. They also
// interrupt a read that is waiting.
void catchStopSignals();
bool wasAskedToStop();

// $XDG_DATA_HOME/<name>, or ~/.local/share/<name>. Empty for a user with no home.
std::string userDataFolder(const std::string& name);

// Of the main display, while a window is open; nothing if the display does not tell.
std::optional<float> displayDotsPerInch();
void setScreenKeptAwake(bool awake);

// Hands the link to the user's browser or store. Warns if that fails.
void openWithSystem(const std::string& link);

// While it lives, whatever is written to standard error is lost. For libraries that grumble there
// about things that we report better ourselves.
class SilencedErrors {
public:
    SilencedErrors();
    ~SilencedErrors();
    SilencedErrors(const SilencedErrors&) = delete;
    SilencedErrors& operator=(const SilencedErrors&) = delete;

private:
    int original_;
};

}  // namespace engine
