/*
 * Fills a list with one row for each collected mate's skill and runs the button that removes the
 * wind. Start builds the rows once and notes in hasSkill whether there are any; the button that
 * opens the list and OnShowSkillInfo both go by that flag. Requests to show the list or the wind
 * button arrive over the event bus, and ContrastTest can switch either feature off.
 */
#include "game/battle/hud/mate_skill_contrl.h"

#include "engine/messaging/event_bus.h"
#include "game/app/app.h"
#include "game/battle/view/shoot_view.h"
#include "game/battle/wind/wind_indicator.h"
#include "game/battle/wind/wind_manager.h"
#include "game/data/local/player_proxy.h"
#include "game/data/profile/player.h"
#include "game/data/tables/data_manager.h"
#include "game/lobby/ui_manager.h"
#include "game/services/contrast_test.h"

using Orv::Data::PlayerProxy;
using pellam::ContrastTest;

namespace {

constexpr int kFirstMate = 0;
constexpr int kLevelsBeforeFirstMate = 2;
constexpr Vec2 kNarrowPlate{65, 31.5f};
constexpr Vec2 kWidePlate{95, 31.5f};

}  // namespace

REGISTER_COMPONENT(MateSkillContrl);

void MateSkillContrl::Describe(Type<MateSkillContrl>& type) {
  type.Field("goPrefab", &MateSkillContrl::goPrefab)
      .Field("content", &MateSkillContrl::content)
      .Field("mTransPoint", &MateSkillContrl::mTransPoint)
      .Field("btn_removeWind", &MateSkillContrl::btn_removeWind)
      .Field("btnClose", &MateSkillContrl::btnClose);
}

void MateSkillContrl::OnCreate() {
  // The comparison is strict: a maxlevel of 2 does not pass, 3 does.
  if (PlayerProxy::instance().maxlevel() > kLevelsBeforeFirstMate)
    UIManager::SetMateOwn(kFirstMate);
  // Stays hidden until ShowRemoveWindBtn finds a mate with the skill.
  btn_removeWind->object()->SetActive(false);
  EventBus::AddPermanent(kShowSkillInfo, Bind(&MateSkillContrl::OnShowSkillInfo));
  EventBus::AddPermanent(kShowSkillButton, Bind(&MateSkillContrl::ShowRemoveWindBtn));
}

void MateSkillContrl::Start() {
  mTransPoint->SetActive(false);
  btn_removeWind->onClick.Add(Bind(&MateSkillContrl::OnClickRemoveWind));
  btnClose->onClick.Add(Bind([this] { mTransPoint->SetActive(false); }));
  // Has to run before the opener is set below, because it decides hasSkill.
  HandleMateSkill();
  // Without a skill to list, the button that opens the list would do nothing.
  const Ref<Button> opener = object()->ComponentInParents<ShootView>()->btnMateSkillInfo;
  if (opener) opener->object()->SetActive(hasSkill);
}

bool MateSkillContrl::IsCollected(int mateId) {
  // A single equipment below its maxFragmentCount is enough to fail. A mate with an empty
  // equipment list counts as collected, since all_of is true for an empty range.
  return std::ranges::all_of(Tables().GetGameMateByID(mateId)->equipments, [](int equipment) {
    return Profile().GetEquipmentFragments(equipment) >=
           Tables().GetMateEquipmentByID(equipment)->maxFragmentCount;
  });
}

void MateSkillContrl::HandleMateSkill() {
  // Leaving here keeps hasSkill false, so the opener is hidden too.
  if (!ContrastTest::AddGameMate()) return;
  // The template itself stays hidden, and each copy is switched on only after OnInit has filled
  // it.
  goPrefab->SetActive(false);
  for (const pellam::GameMateDefine& mate : Tables().GameMate) {
    if (!IsCollected(mate.ID)) continue;
    const Ref<SceneObject> row = Instantiate(goPrefab, content);
    row->GetComponent<MateSkillInfo>()->OnInit(mate.ID);
    row->SetActive(true);
    hasSkill = true;
  }
}

void MateSkillContrl::OnShowSkillInfo() {
  if (hasSkill) mTransPoint->SetActive(true);
}

void MateSkillContrl::ShowRemoveWindBtn() {
  // Once isInit is set, later events do nothing, so the button does not come back after a click. A
  // call that fails one of the other tests leaves isInit unset, and a later event can try again.
  if (isInit || !ContrastTest::AddGameMate() || !ContrastTest::OpenWind() ||
      !ShootView::IsOpenWindScrene)
    return;
  // A level with a windMax of 0 or less has no wind to remove.
  if (Tables().GetLevelByID(PlayerProxy::instance().param().choosenFieldID)->windMax <= 0) return;
  // Set before the mate is looked up, so a search that finds nobody is not repeated either.
  isInit = true;
  const auto mate = UIManager::GetGameMateBySkillType(
      static_cast<int>(Global::MateSkillType::RemoveWindNextRound));
  btn_removeWind->object()->SetActive(static_cast<bool>(mate));
}

void MateSkillContrl::OnClickRemoveWind() {
  PlaySound("SE_SCORE_SHOW");
  WindManager::Instance().OnOpenOrCloseWind(true);
  object()->ComponentInParents<ShootView>()->windUI->DisableWind();
  btn_removeWind->object()->SetActive(false);
}

REGISTER_COMPONENT(MateSkillInfo);

void MateSkillInfo::Describe(Type<MateSkillInfo>& type) {
  type.Field("icon", &MateSkillInfo::icon)
      .Field("bgText", &MateSkillInfo::bgText)
      .Field("textInfo", &MateSkillInfo::textInfo)
      .Field("icon_crown", &MateSkillInfo::icon_crown)
      .Field("icon_gold", &MateSkillInfo::icon_gold)
      .Field("icon_Awakewind", &MateSkillInfo::icon_Awakewind)
      .Field("icon_times", &MateSkillInfo::icon_times)
      .Field("icon_disableWind", &MateSkillInfo::icon_disableWind)
      .Field("bgText_blue", &MateSkillInfo::bgText_blue)
      .Field("bgText_green", &MateSkillInfo::bgText_green);
}

void MateSkillInfo::OnInit(int mateId) {
  const auto mate = Tables().GetGameMateByID(mateId);
  // A skillResult of 0.2 becomes 20 for the percentage texts. AddShootTimes prints skillResult
  // itself, without this factor.
  const float percent = mate->skillResult * 100;
  // Hidden first because some skills have no amount to show; ShowAmount switches it on again for
  // those that do.
  bgText->object()->SetActive(false);
  switch (static_cast<Global::MateSkillType>(mate->mateSkillType)) {
    using enum Global::MateSkillType;
    case UnlockCrownPlay:
      icon->SetSprite(icon_crown);
      break;
    case AddGoldsOutput:
      icon->SetSprite(icon_gold);
      ShowAmount(bgText_green, kNarrowPlate, Format("+{0}%", percent));
      break;
    case AddWindResistance:
      icon->SetSprite(icon_Awakewind);
      ShowAmount(bgText_blue, kNarrowPlate, Format("-{0}%", percent));
      break;
    case AddShootTimes:
      icon->SetSprite(icon_times);
      // The word in front of the number makes this text longer than the percentages, hence the
      // wide plate.
      ShowAmount(bgText_green, kWidePlate, Format("Times+{0}", mate->skillResult));
      break;
    case RemoveWindNextRound:
      icon->SetSprite(icon_disableWind);
      break;
  }
}

void MateSkillInfo::ShowAmount(const Asset<Sprite>& background, Vec2 size, std::string text) {
  bgText->SetSprite(background);
  bgText->object()->SetSize(size);
  bgText->object()->SetActive(true);
  textInfo->SetText(std::move(text));
}
