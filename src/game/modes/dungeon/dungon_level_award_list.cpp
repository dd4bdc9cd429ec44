/*
 * Turns the reward strings of a level into visible list items and hands the parsed awards back in
 * the same order. Gold and talent points have a fixed icon, while fragments get the picture of the
 * item that awardID names.
 */
#include "game/modes/dungeon/dungon_level_award_list.h"

#include "game/app/global.h"
#include "game/rewards/pictures.h"

using Reward = Global::DungonRewardType;

Asset<Sprite> DungonAwardIcons::Of(const DungonLevelAward& award) const {
  switch (static_cast<Reward>(award.awardType)) {
    case Reward::Gold:
      return gold;
    case Reward::MateFragment:
      return MateEquipmentPicture(award.awardID);
    case Reward::WeaponFragment:
      return WeaponPicture(award.awardID);
    case Reward::TalentPoint:
      return talent;
  }
  // An unlisted type gives an empty asset, and ShowLevelAwards then leaves the icon of the copied
  // template.
  return {};
}

std::vector<DungonLevelAward> ShowLevelAwards(const pellam::LevelDefine& level,
                                              const Ref<SceneObject>& item,
                                              const DungonAwardIcons& icons) {
  item->SetActive(false);
  std::vector<DungonLevelAward> shown;
  for (const std::string& entry : level.dungonBattleRewards) {
    const auto award = DungonLevelAward::Parse(entry);
    if (!award) {
      Log::Warning("A dungeon reward that is not id:type:count: {0}", entry);
      continue;
    }
    // Copies from an earlier call are not removed, so a second call on the same list adds to it.
    const Ref<SceneObject> copy = Instantiate(item, item->parent());
    copy->ComponentAt<Text>("Count")->SetText(Format("x{0}", award->awardCount));
    const Ref<Image> icon = copy->ComponentAt<Image>("Icon");
    if (const Asset<Sprite> picture = icons.Of(*award)) icon->SetSprite(picture);
    copy->SetActive(true);
    shown.push_back(*award);
  }
  return shown;
}
