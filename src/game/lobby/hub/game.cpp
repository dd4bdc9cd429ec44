#include "game/app/app.h"
#include "game/data/profile/player.h"
#include "game/lobby/hub/ui_book_mark_panel.h"
#include "game/lobby/ui_manager.h"
#include "game/modes/mode_contracts.h"
#include "game/services/ads/ad_manager.h"

// Decides what the lobby scene opens with: the dungeon map after a dungeon run, else the tab bar
// with the tab that was remembered.
class Game : public Component {
  using Tab = UIBookMarkPanel::UIBtnType;

  void OnCreate() override {
    Time::SetScale(1);
    if (!ReturnToDungeon()) OpenTabs();
  }

  static bool ReturnToDungeon() {
    const bool running = std::exchange(UIManager::Navigation().fromDungeon, false);
    if (!running && Profile().GetLastDungonLevelCellInfoID() <= 0) return false;
    OnPlayInterstitialAd();
    return OpenIfPresent("Prefabs/UI/DungonCanvas") != nullptr;
  }

  static void OnPlayInterstitialAd() {
    pellam::AdManager::instance->TryPlayInterstitialAd({}, pellam::InterstitialAdType::LEVEL_END);
  }

  static void OpenTabs() {
    Tab tab =
        static_cast<Tab>(std::exchange(UIManager::Navigation().preBtnType, UIManager::kNoTab));
    const auto bar = CreateObject<UIBookMarkPanel>("Prefabs/UI/UIBookMarkPanel");
    bar->canPlayeEnterAni = tab == Tab::Max;
    bar->OnInit();
    if (std::exchange(UIManager::Navigation().fromRanking, false)) tab = Tab::BtnLeaderboard;
    bar->OnInitByType(tab);
    // Also when the remembered tab would not open, which must not leave the lobby empty.
    if (!bar->hasSelection()) bar->OnClickBtnTargetPractice();
  }
};

REGISTER_COMPONENT(Game);
