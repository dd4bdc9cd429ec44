#pragma once

#include <string>
#include <vector>

#include "engine/prelude.h"
#include "engine/ui/sprite.h"

namespace engine {
class Button;
class TextField;
}  // namespace engine

class RankingPanel;

// The player's card in the ranking ("Prefabs/UI/UserRankInfoPanel"): a name and a flag to pick.
class UserRankInfoPanel : public Component {
 public:
  static void Describe(Type<UserRankInfoPanel>& type);

  static constexpr int kMaxNameLength = 14;

  // What a typed name becomes: trimmed and capped. Empty for a blank one.
  static std::string CleanName(std::string_view typed);

  Ref<RankingPanel> rankingPanel;

 private:
  void Start() override;
  void Fill();
  Ref<SceneObject> MakeItem(const std::string& code, const Asset<Sprite>& flag);
  void Select(Ref<SceneObject> item);
  void ShowChosen(size_t index, bool chosen);
  void OnClickConfirm();

  Ref<TextField> mInputField;
  Ref<SceneObject> goItemm;
  Ref<SceneObject> content;
  Asset<Sprite> UNFlag;
  Ref<Button> btnConfirm;

  std::vector<Ref<SceneObject>> flagsList;
  size_t index_ = 0;
  Asset<SpriteAtlas> m_spriteAtlas;
};
