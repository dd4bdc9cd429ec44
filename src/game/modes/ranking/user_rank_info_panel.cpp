/*
 * Lets the player edit the ranking name and pick a flag. The picker is built from the country
 * table plus one default item, each a copy of a template named after its country code, so the
 * object's name doubles as the value to save. index_ follows the marked item. Nothing is stored
 * until the confirm button, which writes only what has changed, refreshes the ranking panel and
 * destroys the card.
 */
#include "game/modes/ranking/user_rank_info_panel.h"

#include <algorithm>

#include "engine/ui/text_field.h"
#include "engine/ui/ui.h"
#include "game/app/app.h"
#include "game/data/profile/player.h"
#include "game/data/tables/data_manager.h"
#include "game/modes/ranking/ranking_manager.h"
#include "game/modes/ranking/ranking_panel.h"

REGISTER_COMPONENT(UserRankInfoPanel);

namespace {

constexpr char kSerialPrefix[] = "ID:";

// Each search starts again from the front, so a prefix formed by an earlier removal goes too:
// "IDID::7" becomes "ID:7" and then "7". The size of the array includes the terminating zero,
// hence the minus one.
std::string WithoutPrefix(std::string name) {
  for (size_t found; (found = name.find(kSerialPrefix)) != std::string::npos;)
    name.erase(found, std::size(kSerialPrefix) - 1);
  return name;
}

}  // namespace

void UserRankInfoPanel::Describe(Type<UserRankInfoPanel>& type) {
  using Self = UserRankInfoPanel;
  type.Field("mInputField", &Self::mInputField)
      .Field("goItemm", &Self::goItemm)
      .Field("content", &Self::content)
      .Field("UNFlag", &Self::UNFlag)
      .Field("btnConfirm", &Self::btnConfirm);
}

// The cap counts decoded characters and not bytes, so a cut cannot split a multi-byte character.
// The second trim removes a space that the cut leaves at the end: "Golden Hunter Two" is cut after
// 14 characters to "Golden Hunter " and ends up with 13.
std::string UserRankInfoPanel::CleanName(std::string_view typed) {
  std::u32string characters = DecodeUtf8(Trim(typed));
  if (std::ssize(characters) > kMaxNameLength) characters.resize(kMaxNameLength);
  return Trim(EncodeUtf8(characters));
}

void UserRankInfoPanel::Start() {
  btnConfirm->onClick.Add(Bind(&UserRankInfoPanel::OnClickConfirm));
  Fill();
}

void UserRankInfoPanel::Fill() {
  const auto entry = Profile().MRankData();
  mInputField->SetText(entry ? WithoutPrefix(entry->RankingSerNum) : "");
  // The template itself stays hidden; MakeItem switches on each copy.
  goItemm->SetActive(false);
  // Without countries not even the default item is made. The list stays empty, and the bounds
  // checks on index_ then skip marking and saving a flag.
  if (Tables().CountryData.empty()) return;
  m_spriteAtlas = Resources::Load<SpriteAtlas>(RankingManager::FlagAtlas);
  for (const pellam::CountryDataDefine& country : Tables().CountryData) {
    MakeItem(country.CountryCode,
             m_spriteAtlas ? m_spriteAtlas->Find(country.CountryCode) : Asset<Sprite>());
  }
  MakeItem(RankingManager::DefaultUserCountryCode, UNFlag);
  const std::string stored = entry ? entry->Country : "";
  for (size_t i = 0; i < flagsList.size(); ++i) {
    const bool chosen = flagsList[i]->name() == stored;
    ShowChosen(i, chosen);
    if (chosen) index_ = i;
  }
}

// Relies on the child order of the prefab: child 0 is the mark of the chosen flag, child 1 the
// button with the picture. Without a sprite the template's picture stays.
Ref<SceneObject> UserRankInfoPanel::MakeItem(const std::string& code, const Asset<Sprite>& flag) {
  const Ref<SceneObject> item = Instantiate(goItemm, content);
  item->SetName(code);
  const Ref<SceneObject> button = item->Child(1);
  if (flag) button->GetComponent<Image>()->SetSprite(flag);
  button->GetComponent<Button>()->onClick.Add(Bind(&UserRankInfoPanel::Select, item));
  item->SetActive(true);
  flagsList.push_back(item);
  return item;
}

void UserRankInfoPanel::ShowChosen(size_t index, bool chosen) {
  if (index < flagsList.size()) flagsList[index]->Child(0)->SetActive(chosen);
}

void UserRankInfoPanel::Select(Ref<SceneObject> item) {
  const auto found = std::ranges::find(flagsList, item);
  if (found == flagsList.end()) return;
  PlaySound("UI_BUTTON");
  // The old mark has to go before index_ moves, as the index is the only record of which item
  // carries it. Picking the same flag again turns its mark off and on.
  ShowChosen(index_, false);
  index_ = static_cast<size_t>(found - flagsList.begin());
  ShowChosen(index_, true);
}

void UserRankInfoPanel::OnClickConfirm() {
  btnConfirm->SetInteractable(false);
  PlaySound("UI_BUTTON");
  const auto entry = Profile().MRankData();
  if (entry && index_ < flagsList.size()) {
    const std::string& code = flagsList[index_]->name();
    if (code != entry->Country) Profile().SetRankCountry(code);
  }
  // A blank name keeps the old one.
  const std::string name = CleanName(mInputField->text());
  if (entry && !name.empty() && name != entry->RankingSerNum) Profile().SetRankName(name);
  // Comes after both writes, so that the panel redraws with the new name and flag.
  if (rankingPanel) rankingPanel->SetRankPlayerInfo();
  Destroy(object());
}
