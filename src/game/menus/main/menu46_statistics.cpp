// The request by which the game tells us, once in a run, whether it is newly installed.
#include <utility>

#include <fmt/core.h>

#include "engine/storage/preferences.h"
#include "game/core/state/config.h"
#include "game/core/utilities/orrin_utils.h"
#include "game/menus/main/menu46.h"
#include "game/services/settings/settings.h"
#include "game/services/web/plain_text.h"
#include "game/services/web/web.h"

namespace game {
namespace {

constexpr int newInstallation = 0;
constexpr int returningPlayer = 1;
constexpr int lowestPubHz = 1;
constexpr int highestPubHz = 4;

// The first line of the answer is the provider and the second the frequency: "3" then "2" sets
// PubProvider to 3 and PubHz to 2. If the first line is no integer, the frequency is ignored too.
void takeAnswer(std::string_view text) {
    const std::vector<std::string_view> lines = splitAt(text, '\n');
    const std::optional<int> provider = integerIn(lines[0]);
    if (!provider) return;
    // The preferences are written only when the provider differs from the one in use.
    if (std::exchange(Config::PubProvider, *provider) != *provider) {
        preferences().setInteger("pubprovider", *provider);
        preferences().save();
    }
    // A missing or unreadable frequency becomes 0, which is outside 1 to 4, so the present PubHz
    // stays.
    const int frequency = lines.size() > 1 ? integerIn(lines[1]).value_or(0) : 0;
    if (frequency >= lowestPubHz && frequency <= highestPubHz) Config::PubHz = frequency;
}

}  // namespace

void Menu46::SendStat() {
    if (settings.statisticsHost.empty()) return;
    // A missing key counts as 0, and so as a new installation.
    const bool isNew = preferences().integer("firstlaunch") == 0;
    const std::string path = fmt::format("/heli/version.php?do={}&type={}", isNew ? "new" : "visit",
                                         settings.productCode);
    startRoutine(WaitForGetRequest(requestFor(addressOn(settings.statisticsHost, path)),
                                   isNew ? newInstallation : returningPlayer));
}

// The request is taken by value because the routine outlives the call that starts it. Disabling
// the menu stops the routine, and an answer not yet in is then not used.
Routine Menu46::WaitForGetRequest(Request request, int kind) {
    Download download(request);
    co_await finished(download);
    const Answer& answer = download.answer();
    if (Config::DEBUG) {
        const char* success =
            kind == newInstallation ? "Stat Ok : FirstLaunch" : "Stat Ok : ReLaunch";
        OrrinUtils::Log(answer.failed() ? "Stat Error : " + answer.error : success);
    }
    // A failed request changes no setting.
    if (!answer.failed()) takeAnswer(answer.body);
}

}  // namespace game
