/*
 * Fills and wires two panels that share one way of showing attribute badges in a row: a warning
 * before a level is entered, and a level panel with its goal and star conditions. Each takes its
 * data through SetAttributeData, which passes the number of entries to LayOutBadges and writes
 * only to the badges that come back. For the warning that call must come before Start, because it
 * also stores the level that Start publishes and the worker that going back needs.
 */
#include "game/lobby/entry/level_enter_info_pop.h"

#include "game/app/app.h"
#include "game/app/global_data_source.h"
#include "game/lobby/finger_guide.h"
#include "game/lobby/hub/stab_close.h"
#include "game/services/ads/ad_manager.h"
#include "game/services/pyx_ext.h"

namespace {

constexpr int kHeadingText = 60006;
constexpr int kUpgradeHintText = 60009;

// Types 1, 2, 3 and 5 get a percent sign: a value of 80 reads "80%" for type 5 but "80" for type
// 4.
bool IsPercentage(int attributeType) {
  return (attributeType >= 1 && attributeType <= 3) || attributeType == 5;
}

}  // namespace

REGISTER_COMPONENT(RecommendedAttribute);
REGISTER_COMPONENT(LeveLEnterInfo_Pop);
REGISTER_COMPONENT(NewLevelUI_TavirUI);

void RecommendedAttribute::Describe(Type<RecommendedAttribute>& type) {
  type.Field("m_attributeIcon", &RecommendedAttribute::m_attributeIcon)
      .Field("m_attributeName", &RecommendedAttribute::m_attributeName)
      .Field("m_attributeValue", &RecommendedAttribute::m_attributeValue);
}

void RecommendedAttribute::UpdateShow(const std::string& name, const std::string& value) {
  m_attributeName->SetText(name);
  m_attributeValue->SetText(value);
}

void RecommendedAttribute::SetColor(Color color) {
  m_attributeName->SetColor(color);
  m_attributeValue->SetColor(color);
}

void AttributeRowPanel::Describe(Type<AttributeRowPanel>& type) {
  type.Field("m_attributeRoot", &AttributeRowPanel::m_attributeRoot)
      .Field("m_spaceDisance", &AttributeRowPanel::m_spaceDisance);
}

std::vector<Ref<RecommendedAttribute>> AttributeRowPanel::GetRecommendedAttributeArray() const {
  return m_attributeRoot->ComponentsInChildren<RecommendedAttribute>(Search::All);
}

std::vector<Ref<RecommendedAttribute>> AttributeRowPanel::LayOutBadges(size_t entries) {
  std::vector<Ref<RecommendedAttribute>> shown;
  // Half of the row lies left of zero. Three entries at a spacing of 144 start at (1 - 3) * 144 /
  // 2 = -144 and go on to 0 and 144; two stand at -72 and 72.
  int x = (1 - static_cast<int>(entries)) * m_spaceDisance / 2;
  for (const Ref<RecommendedAttribute>& badge : GetRecommendedAttributeArray()) {
    const Ref<SceneObject> slot = badge->object();
    // The count grows only with badges that were switched on, so the first ones are used and the
    // rest are hidden. With no entries the whole row is hidden.
    slot->SetActive(shown.size() < entries);
    if (!slot->activeSelf()) continue;
    slot->SetLocalPosition(
        {static_cast<float>(x), slot->localPosition().y, slot->localPosition().z});
    x += m_spaceDisance;
    shown.push_back(badge);
  }
  return shown;
}

void LeveLEnterInfo_Pop::Describe(Type<LeveLEnterInfo_Pop>& type) {
  using Self = LeveLEnterInfo_Pop;
  type.Extends<AttributeRowPanel>()
      .Field("updateContent", &Self::updateContent)
      .Field("m_closeButton", &Self::m_closeButton)
      .Field("m_updateButton", &Self::m_updateButton)
      .Field("m_enterButton", &Self::m_enterButton);
}

void LeveLEnterInfo_Pop::SetAttributeData(const std::vector<AttributeData>& data, int levelID,
                                          LevelWorker worker) {
  m_levelID = levelID;
  mLoadWoker = std::move(worker);
  const auto badges = LayOutBadges(data.size());
  // The bound is the number of badges, which cannot exceed the number of entries, so data[i]
  // exists even when the row has fewer badges than there are data.
  for (size_t i = 0; i < badges.size(); ++i)
    badges[i]->UpdateShow(data[i].content, data[i].currentValue);
}

void LeveLEnterInfo_Pop::Start() {
  Global::SetCurrLevel(m_levelID);
  updateContent->SetText(Global::GetLanguage(kUpgradeHintText));
  m_closeButton->onClick.Add(Bind(&LeveLEnterInfo_Pop::GoBack));
  m_updateButton->onClick.Add(Bind(&LeveLEnterInfo_Pop::Upgrade));
  m_enterButton->onClick.Add(Bind(&LeveLEnterInfo_Pop::Enter));
  FingerGuide::CloseGuid();
  FingerGuide::ShowGuideHand(m_updateButton->object(), {}, FingerGuide::FingerDirection::Right,
                             false);
}

void LeveLEnterInfo_Pop::GoBack() {
  PlaySound("UI_BUTTON");
  Destroy(object());
  // The entry panel does not open while a panel of this class is still found in the scene, so this
  // one has to be gone by the end of the pause.
  LevelEntry::OpenPanelSoon(m_levelID, mLoadWoker);
}

void LeveLEnterInfo_Pop::Upgrade() {
  // The map forgets the current level a while after it has paid the last one's coins.
  Global::SetCurrLevel(m_levelID);
  // The finger was put under the upgrade button and is also held in a static reference, so it is
  // released before the panel goes.
  FingerGuide::CloseGuid();
  PlaySound("UI_BUTTON");
  if (StabClose::single) {
    StabClose::single->OnClickWeapon(
        static_cast<Global::WeaponType>(GlobalDataSource::weaponType()),
        WeaponLarge_DataInjection::SwitchType::Best, 0);
  }
  pellam::PyxExt::UpdateTip(m_levelID, true);
  Destroy(object());
}

void LeveLEnterInfo_Pop::Enter() {
  // Blocks a second press, which would ask for another advertisement and hand over enterEvent
  // twice.
  m_enterButton->SetInteractable(false);
  pellam::PyxExt::UpdateTip(m_levelID, false);
  pellam::AdManager::instance->TryPlayInterstitialAd(enterEvent,
                                                     pellam::InterstitialAdType::LEVEL_BEGIN);
}

void NewLevelUI_TavirUI::Describe(Type<NewLevelUI_TavirUI>& type) {
  using Self = NewLevelUI_TavirUI;
  type.Extends<AttributeRowPanel>()
      .Field("commandContent", &Self::commandContent)
      .Field("m_target_contentText", &Self::m_target_contentText)
      .Field("m_target01_contentText", &Self::m_target01_contentText)
      .Field("m_target02_contentText", &Self::m_target02_contentText)
      .Field("m_target03_contentText", &Self::m_target03_contentText)
      .Field("m_attributeValueOK", &Self::m_attributeValueOK)
      .Field("m_attributeValueNoOK", &Self::m_attributeValueNoOK);
}

void NewLevelUI_TavirUI::Start() { commandContent->SetText(Global::GetLanguage(kHeadingText)); }

void NewLevelUI_TavirUI::SetLevelStarConditions(const std::string& target, const std::string& star1,
                                                const std::string& star2,
                                                const std::string& star3) {
  m_target_contentText->SetText(target);
  m_target01_contentText->SetText(star1);
  m_target02_contentText->SetText(star2);
  m_target03_contentText->SetText(star3);
}

void NewLevelUI_TavirUI::SetAttributeData(const std::vector<LevelUIData::Attribute>& data) {
  const auto badges = LayOutBadges(data.size());
  for (size_t i = 0; i < badges.size(); ++i) {
    badges[i]->UpdateShow(
        data[i].content, Format(IsPercentage(data[i].type) ? "{0}%" : "{0}", data[i].currentValue));
    badges[i]->SetColor(data[i].isSatisfy ? m_attributeValueOK : m_attributeValueNoOK);
  }
}

// The reference points into the map, so assigning to it fills the cache. A template that is not
// found leaves an empty entry, and the next call with that key tries again. Once a sprite is
// stored, the key alone decides and the path is ignored.
Asset<Sprite> NewLevelUI_TavirUI::GetLoadSprite(const std::string& key, std::string_view path) {
  Asset<Sprite>& sprite = resourcesLoadDictionary[key];
  if (sprite) return sprite;
  if (const Ref<SceneObject> holder = Resources::Template(path))
    sprite = holder->GetComponent<Image>()->sprite();
  return sprite;
}
