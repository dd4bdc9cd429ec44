// Opens the lobby's layouts that no flow of the game leads to.

#include "driver/commands.h"
#include "game/app/app.h"
#include "game/battle/view/shoot_view.h"
#include "game/lobby/entry/enter_view_panel.h"
#include "game/lobby/entry/level_enter_info_pop.h"
#include "game/lobby/guide/ui_guide_panel.h"
#include "game/lobby/map/challenge_view.h"

namespace driver {
namespace {

// Levels count from 1, so 3 lists levels 1, 2 and 3, while zero or less shows an empty list.
void ShowList(int levels) {
  std::vector<StageWrapperData> records;
  for (int level = 1; level <= levels; ++level) records.push_back(LevelEntry::RecordOf(level));
  CreateObject<ChallengeView>("lobby/level_list")->showChallenge(records, LevelEntry::worker);
}

// The number is read before the name is compared, for every layout. It is a level for compact, box
// and goals, the count of levels for list, and for guide it goes straight to OnInit.
void Layout(const Arguments& arguments) {
  const std::string& name = arguments.Text(0);
  const int number = arguments.Integer(1);
  if (name == "compact") {
    CreateObject<EnterViewPanel>("lobby/entry_compact")->showEnterView(LevelEntry::RecordOf(number), LevelEntry::worker);
  } else if (name == "box") {
    // The box calls back with one challenge row, so the lambda wraps it in the braces that the
    // worker takes.
    const auto load = [](Row<pellam::ChallengeDataDefine> challenge) { LevelEntry::worker({challenge}); };
    CreateObject<EnterView>("lobby/entry_box")->showEnterView(LevelEntry::RecordOf(number).challengeData, load);
  } else if (name == "goals") {
    LevelUIData(number, CreateObject<NewLevelUI_TavirUI>("lobby/level_goals")).UpdateShow();
  } else if (name == "list") {
    ShowList(number);
  } else if (name == "guide") {
    CreateObject<UIGuidePanel>("UnPack/Guide")->OnInit(number, Scenes::FindComponent<ShootView>(), {});
  } else {
    // An unknown name fails the script.
    throw ScriptError("there is no layout {0}", name);
  }
}

}  // namespace

REGISTER_COMMAND("layout", Layout);

}  // namespace driver
