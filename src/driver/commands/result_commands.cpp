// Short cuts to the screens that follow a battle, for scripts that are not about the shooting.

#include "driver/battle.h"
#include "driver/commands.h"
#include "driver/run.h"
#include "driver/touch.h"
#include "game/battle/flow/shoot_mediator.h"
#include "game/battle/state/battle_data_source.h"
#include "game/battle/state/player_info.h"
#include "game/data/local/player_proxy.h"

namespace driver {
namespace {

constexpr float kSkywards = 550;

// Looks through the argument text as a whole, so "key" and "boss" may stand in either order.
bool HasWord(const Arguments& arguments, std::string_view word) {
  return Contains(arguments.Rest(0), word);
}

// Thresholds are matched to grades by position, from copper up, so "gold" is index 2 and needs a
// list of at least three. An unknown word gets index 4, which is past the end of a list of up to
// four and throws too. "fail" needs no threshold.
int ScoreFor(const std::string& grade, const std::vector<int>& thresholds) {
  constexpr std::array<std::string_view, 4> kGrades = {"copper", "silver", "gold", "crown"};
  if (grade == "fail") return 0;
  const size_t index = std::ranges::find(kGrades, grade) - kGrades.begin();
  if (index >= thresholds.size()) throw ScriptError("this level has no grade {0}", grade);
  return thresholds[index];
}

void Finish(const Arguments& arguments) {
  if (!BattleRuns()) throw ScriptError("no battle is running");
  const Ref<ShootMediator> battle = ShootMediator::current();
  // Score, key and boss reward are all put in place before MatchEnd, which closes the battle with
  // them.
  battle->CurPlayer->SetCurScore(ScoreFor(arguments.Text(0), battle->challenge->Condition));
  battle->CurPlayer->dropKey = HasWord(arguments, "key");
  if (HasWord(arguments, "boss")) {
    BattleDataSource::Instance().bossID = Tables().GetLevelByID(battle->challenge->ID)->bossBeast;
    BattleDataSource::Instance().AssignBossReward();
  }
  battle->MatchEnd();
}

// Fires at the sky until the bullets are gone.
void Waste(const Arguments& arguments) {
  const PlayerInfo& player = *ShootMediator::current()->CurPlayer;
  const int all = player.bulletsLeft();
  for (int left = arguments.count() ? arguments.Integer(0) : all; left > 0; --left) {
    AwaitTurn();
    // Read before the drag, because the wait below is for this count to rise. Read afterwards, it
    // could already include the shot, and the wait would not end.
    const int used = player.curArrow();
    Drag(Screen::centre(), Screen::centre() + Vec2(0, kSkywards), 1);
    Run::current().Await("the miss", [&] { return player.curArrow() > used; });
  }
}

void ComeHome(const Arguments& arguments) {
  Run::current().Await("the lobby", InLobby);
  auto& proxy = Orv::Data::PlayerProxy::instance();
  // Stands in for a battle that was played: the proxy gets the level and a gold result, and the
  // game scene is loaded afterwards to find them there.
  proxy.create(0, 0, 0, 0, arguments.Integer(0), proxy.curHand(), GameMode::Play,
               GameType::TargetPractice, false, 0);
  proxy.SetShootParam({.phase = Orv::Data::ShootPhase::Gold, .dropKey = HasWord(arguments, "key")});
  Global::SetCurrLevel(arguments.Integer(0));
  LoadScene(SceneName::GameScene);
  // The phase was set to Gold above, so None means that the result has been consumed and the
  // script may go on.
  Run::current().Await("the result to be taken", [] {
    return Orv::Data::PlayerProxy::instance().shootParam().phase == Orv::Data::ShootPhase::None;
  });
}

}  // namespace

REGISTER_COMMAND("finish", Finish);
REGISTER_COMMAND("waste", Waste);
REGISTER_COMMAND("come-home", ComeHome);

}  // namespace driver
