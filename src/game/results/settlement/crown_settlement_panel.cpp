/*
 * Pays and presents a crown win. OnCrownEnter banks the coins at once, so the payment does not
 * wait for the animation, then fills in the texts and picks the tokens that suit the level's
 * weapon. The Celebrate task paces the rest: the crown clip, the bonus badge and last the base
 * class's Continue.
 */
#include "game/results/settlement/crown_settlement_panel.h"

#include "game/battle/view/shoot_view.h"
#include "game/results/first_levels_log.h"

REGISTER_COMPONENT(CrownSettlementPanel);

namespace {

constexpr char kCrownClip[] = "CrownEnterNewAni";
constexpr float kEntryDelay = 1.5f;
constexpr float kLingerSeconds = 1;
constexpr float kSecondBurstDelay = 0.8f;

}  // namespace

void CrownSettlementPanel::Describe(Type<CrownSettlementPanel>& type) {
  type.Extends<LevelSettlement>()
      .Field("mAni", &CrownSettlementPanel::mAni)
      .Field("go_heart", &CrownSettlementPanel::go_heart)
      .Field("go_heart_Bg", &CrownSettlementPanel::go_heart_Bg)
      .Field("go_energy", &CrownSettlementPanel::go_energy)
      .Field("go_energy_Bg", &CrownSettlementPanel::go_energy_Bg)
      .Field("textScore", &CrownSettlementPanel::textScore)
      .Field("score", &CrownSettlementPanel::score)
      .Field("coins", &CrownSettlementPanel::coins)
      .Method("PlayFX", &CrownSettlementPanel::PlayFX)
      .Method("OnSettle", &CrownSettlementPanel::OnSettle);
}

void CrownSettlementPanel::Start() {
  LevelSettlement::Start();
  LogFirstLevelsStep(pellam::PyxExt::LevelUIStep::levelEndStar);
}

void CrownSettlementPanel::OnCrownEnter(Orv::Data::PlayerShootParam param,
                                        Row<pellam::ChallengeDataDefine> challengeCfg,
                                        Action<> callBack) {
  // Begin has to come first: it stores param_ and works out dollar, which the banking and the
  // texts below read.
  Begin(std::move(param), std::move(callBack));
  BankCoins();
  textScore->SetText("SCORE");
  score->SetNumber(param_.score);
  coins->SetNumber(dollar);
  ShowCrownTokens(Tables().GetLevelByID(challengeCfg->ID));
  StartTask(Celebrate());
}

void CrownSettlementPanel::ShowCrownTokens(const Row<pellam::LevelDefine>& level) {
  // A missing level row counts as no shotgun, so the hearts show, and the loop further down can
  // use level without another check.
  const bool shotgun =
      level && level->fittedWeapon == static_cast<int>(Global::WeaponType::Shotgun);
  go_heart->SetActive(!shotgun);
  go_heart_Bg->SetActive(!shotgun);
  go_energy->SetActive(shotgun);
  go_energy_Bg->SetActive(shotgun);
  if (!shotgun) return;
  // Stops at the smaller of crownPower and the child count: a power of 5 with 3 children lights 3.
  // go_energy_Bg is indexed alike, so it needs a child for each one lit.
  for (int i = 0; i < std::min(level->crownPower, go_energy->childCount()); ++i) {
    go_energy->Child(i)->SetActive(true);
    go_energy_Bg->Child(i)->SetActive(true);
  }
}

Task CrownSettlementPanel::Celebrate() {
  co_await Seconds(kEntryDelay);
  mAni->Restart(kCrownClip);
  co_await Seconds(mAni->Length(kCrownClip) + kLingerSeconds);
  // OnDouble answers the length of its badge clip, or 0 when there is no bonus or it has been
  // applied already.
  co_await Seconds(OnDouble(param_.goldItemRate));
  Continue();
}

void CrownSettlementPanel::PlayFX() {
  Burst({-350, -330, -82}, {244, 250, -64});
  // The second burst comes from the other side, x 350 instead of -350.
  CallAfter(kSecondBurstDelay, Bind([this] { Burst({350, -330, -82}, {240, 167, -24}); }));
}

void CrownSettlementPanel::Burst(Vec3 position, Vec3 angles) {
  const Ref<SceneObject> burst = Instantiate(fx, object());
  burst->SetLocalPosition(position);
  burst->SetLocalEuler(angles);
}

void CrownSettlementPanel::OnSettle() {
  if (view) view->OnSettle();
}
