/*
 * Turns the table rows of a level into what its panel displays. The constructor reads the goal,
 * the star conditions and the attributes once, and UpdateShow formats them and pushes them to the
 * panel, so later changes of weapon do not show in an existing object.
 */
#include "game/lobby/entry/level_ui_data.h"

#include "game/app/global.h"
#include "game/data/attributes/attribute_data.h"
#include "game/data/profile/player.h"
#include "game/data/tables/data_manager.h"
#include "game/lobby/entry/level_enter_info_pop.h"

namespace {

constexpr int kShotGoalText = 108044;
constexpr int kTimeGoalText = 108045;
constexpr int kStarText = 60013;
constexpr int kFirstAttributeText = 43100;

}  // namespace

LevelUIData::LevelUIData(int levelID, Ref<NewLevelUI_TavirUI> showUIClass)
    : m_showUIClass(std::move(showUIClass)), m_attributeData(AttributesOf(levelID)) {
  const auto challenge = Tables().GetChallengeDataByID(levelID);
  m_target_type = challenge->ConstraintType;
  m_bulletNumber = challenge->ConstraintValue;
  // Copies three conditions at most; a row with only two leaves the third star at zero.
  std::copy_n(challenge->Condition.begin(), std::min(m_stars.size(), challenge->Condition.size()),
              m_stars.begin());
}

std::vector<LevelUIData::Attribute> LevelUIData::AttributesOf(int levelID) {
  const auto level = Tables().GetLevelByID(levelID);
  const int weapon = Profile().GetWeaponInUse(level->fittedWeapon);
  std::vector<Attribute> attributes;
  // Types and values are parallel lists, so the shorter one sets the number of pairs.
  for (size_t i = 0;
       i < std::min(level->AttributeTypeData.size(), level->AttributeValueData.size()); ++i) {
    const int type = level->AttributeTypeData[i];
    const int wanted = level->AttributeValueData[i];
    const int reached =
        pellam::WeaponAttributeData::instance().GetWeaponAttributeValue(weapon, type);
    // Reaching the value exactly is enough: 50 wanted and 50 reached is satisfied. The type also
    // selects the name, so type 2 uses text 43102.
    attributes.push_back(
        {wanted, Global::GetLanguage(kFirstAttributeText + type), type, wanted <= reached});
  }
  return attributes;
}

void LevelUIData::UpdateShow() const {
  const bool timed = m_target_type == static_cast<int>(Global::Enum_ConstraintType::Time);
  const std::string star = Global::GetLanguage(kStarText);
  m_showUIClass->SetLevelStarConditions(
      Format(Global::GetLanguage(timed ? kTimeGoalText : kShotGoalText), m_bulletNumber),
      Format(star, m_stars[0]), Format(star, m_stars[1]), Format(star, m_stars[2]));
  m_showUIClass->SetAttributeData(m_attributeData);
}
