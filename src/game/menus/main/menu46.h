// The main menu. It shows one page at a time, chosen by name, and loads the chosen map in the
// background. Its object has the sound source of the music.
#pragma once

#include "engine/process_wide.h"
#include "engine/scene/object.h"
#include "engine/ui/picture.h"
#include "game/prelude.h"

namespace engine {
class Backdrop;
class SceneLoad;
class SoundSource;
class TextWidget;
class Toggle;
struct Request;
}  // namespace engine

namespace game {

class Menu46 : public Component {
public:
    // A request for the garage, which the menu honours in its next frame.
    static inline bool& GoGarage = processWide(false);
    static inline int& mapNubmer = processWide(0);
    static inline auto& loadingLevel = processWide<std::shared_ptr<SceneLoad>>();

    Ref<Object> uiMenu, uiOption, uiAbout, uiLoading, uiAds, chooseUI;
    Ref<Object> uiPub, uiPubXpz, uiPubQuit, uiPubQuitYN, uiPubQuitYNR;  // the quit dialog
    Ref<Backdrop> background;
    Picture background1, background2, background3, background4;
    Ref<Toggle> optSound, optLefthand;
    Ref<TextWidget> KMtext, Speedtext, StarNbLabel, Startext, Loading;
    Ref<Object> BtLoading, BtGo;
    Ref<Object> XPZi6;
    bool testMove = false;  // acts as if a reminder had been opened

    void onCreate() override;
    void onEnable() override;
    void onDisable() override { stopRoutines(); }
    void beforeFirstFrame() override;
    void onFrame() override;
    void onApplicationPause(bool paused) override;

    void SelectUi(std::string ui);

    void onClickOption() { turnTo("Option"); }
    void onClickAbout() { turnTo("About"); }
    void onClickPub() { turnTo("Pub"); }
    void onClickBack() { turnTo("Menu"); }
    void onClickGarage();
    // What the back key does on the main page.
    void askToQuit() { turnTo("Quit"); }

    void openChoose() { SelectUi("Select"); }
    void backChoose() { SelectUi("Menu"); }
    void clickMap1() { chooseMap(1); }
    void clickMap2() { chooseMap(2); }
    void onClickLoading(int mapN);
    void onClickPlay();
    void onClickPlayAbort();

    void onClickQuitYes();
    void onClickQuitNo() { turnTo("Menu"); }
    void onClickQuitRate();

    void onClickOptionSound();
    void onClickOptionLefthand();
    void moreGames();
    void onClickFB();

private:
    enum LoadingStep { noMapChosen, loadingMap, readyForGo };

    void SendStat();
    Routine WaitForGetRequest(Request request, int kind);

    void showRecords();
    void showMainPage();
    void showPage(Object& page, const Picture& picture);
    void showQuitDialog();
    void turnTo(std::string ui);
    void goBack();
    void chooseMap(int mapN);
    void watchLoad();
    void offerGo(bool ready);
    SoundSource& music() const;

    Ref<Object> myCar;
    Ref<SoundSource> audioClic;
    std::string StepDraw;
    int StepLoading = noMapChosen;
    int StepLoadingLabel = 0;
    float countLoadingLabel = 0;
    bool showRate = false;
};

}  // namespace game
