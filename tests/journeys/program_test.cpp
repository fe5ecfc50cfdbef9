// The programs themselves, run from a shell with no display, no sound card and a home of their own.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/platform/temporary_folder.h"
#include "engine/storage/asset_files.h"

namespace {

using testing::HasSubstr;
using testing::MatchesRegex;

// Runs the built programs through a shell, each test in a temporary folder that serves as home,
// and judges them by exit status, by what they print and by the files they leave. Output goes to
// the files out and err in that folder, which a test reads back after the command has ended. Each
// command starts both files anew, so they must be read before the next one runs.
class Program : public testing::Test {
protected:
    // Gives the exit status.
    int shell(std::string_view script) {
        // The cd comes first, so that the output files land in the temporary folder and $PWD names
        // it as home and runtime directory. The test binary's own folder heads the PATH, so
        // programs lying beside it are found by their bare names.
        const std::string command = fmt::format(
            "cd '{}' && exec >out 2>err && unset DISPLAY WAYLAND_DISPLAY XDG_DATA_HOME "
            "SDL_VIDEODRIVER && "
            "export HOME=\"$PWD\" XDG_RUNTIME_DIR=\"$PWD\" ALSOFT_DRIVERS=none "
            "PATH='{}':\"$PATH\"; {}",
            home.path(), std::filesystem::read_symlink("/proc/self/exe").parent_path().string(),
            script);
        // std::system returns a wait status, from which the macro takes the exit code of the
        // script's last command.
        return WEXITSTATUS(std::system(command.c_str()));
    }

    // A file that cannot be read counts as empty, so comparing with "" tests for existence and
    // content at once.
    std::string contentsOf(const std::string& name) {
        return engine::readFile(home.file(name)).value_or("");
    }

    engine::TemporaryFolder home;
};

TEST_F(Program, BadInputGivesOneClearLineAndAFailure) {
    const std::pair<const char*, const char*> cases[] = {
        {"verandel --fast", "--fast"},
        {"verandel --size", "--size"},
        {"verandel --size 1280", "not a size"},
        {"verandel --size 0x720", "not a size"},
        {"verandel --size 800x480x2", "not a size"},
        {"verandel --size 99999999999x480", "not a size"},
        {"verandel --language Klingon", "not a language"},
        {"verandel --settings absent.json", "absent.json: cannot be read"},
        {"printf '{\\n  oops' >s; verandel --settings s", "line 2, column 3"},
        {R"(echo '{"host": ""}' >settings.json; verandel --data-dir .)", R"(unknown key "host")"},
        {R"(echo '{"pushHost": 5}' >s; verandel --settings s)", R"("pushHost" must be a host)"},
        {R"(echo '{"socialPage": "file:///"}' >s; verandel --settings s)", "must be an https"},
        {"XDG_RUNTIME_DIR= SDL_VIDEODRIVER=x11,wayland verandel", "no display"},
        {"SDL_VIDEODRIVER=dummy verandel", "OpenGL ES 3"},
    };
    for (const auto& [command, complaint] : cases) {
        EXPECT_EQ(shell(command), 1) << command;
        // The expression has to match the whole text, so a second line of complaint fails the
        // test.
        EXPECT_THAT(contentsOf("err"),
                    AllOf(MatchesRegex("verandel: [^\n]*\n"), HasSubstr(complaint)));
    }
}

TEST_F(Program, HelpAndVersionNeedNoDisplay) {
    EXPECT_EQ(shell("verandel --version && verandel --help"), 0);
    EXPECT_THAT(contentsOf("out"), MatchesRegex("verandel [0-9.]+\n.*--data-dir.*"));
}

TEST_F(Program, PlaysOnWithoutSoundAndStoresItsPreferencesWhenSignalled) {
    for (const char* signal : {"INT", "TERM"}) {
        // Clearing .local keeps the second signal from passing on the first one's preferences. The
        // script waits until err has content before it signals, and the final wait hands on the
        // program's own exit status.
        EXPECT_EQ(
            shell(fmt::format("rm -rf .local; SDL_VIDEODRIVER=offscreen verandel --size 320x200 & "
                              "until [ -s err ]; do sleep 0.02; done; kill -{} $!; wait $!",
                              signal)),
            0);
        // Start-up's own two lines follow, if a frame has run before the signal.
        EXPECT_THAT(contentsOf("err"), MatchesRegex("[^\n]*no sound device[^\n]*\n"
                                                    "(Localization[^\n]*\nXPZ Init[^\n]*\n)?"));
        EXPECT_NE(contentsOf(".local/share/verandel/preferences.json"), "");
    }
}

TEST_F(Program, TheDriverAnswersEachLineUntilItQuitsAndLeavesThePlayersDataAlone) {
    // Four lines go in and three answers come out: the unknown command is refused without ending
    // the session, and what follows quit is not answered.
    EXPECT_EQ(shell("printf 'run 1\\nfly\\nquit\\nrun 1\\n' | verandel-drive --seed 5"), 0);
    EXPECT_THAT(contentsOf("out"),
                MatchesRegex("[{]\"ok\":true}\n[{]\"ok\":false,[^\n]*}\n[{]\"ok\":true}\n"));
    EXPECT_FALSE(std::filesystem::exists(home.file(".local")));

    // Here the input ends at once without a quit, which must also count as a success.
    EXPECT_EQ(shell("verandel-drive --data-dir saves </dev/null"), 0);
    EXPECT_NE(contentsOf("saves/preferences.json"), "");
}

}  // namespace
