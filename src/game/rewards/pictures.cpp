/*
 * Finds sprites for weapons, grades, equipment and items, and puts them on images. The lookups go
 * through a template's Image or a sprite atlas and answer an empty asset when a step finds
 * nothing, which ShowPicture and FitPicture turn into a hidden image.
 */
#include "game/rewards/pictures.h"

#include <array>

#include "engine/assets/resources.h"
#include "game/app/global.h"
#include "game/battle/items/level_item_manager.h"
#include "game/data/tables/data_manager.h"

namespace {

constexpr std::array kGradeLetters = {"C", "B", "A", "S", "SS", "SSS"};

Asset<Sprite> AtlasPicture(std::string_view atlasPath, std::string_view name) {
  const Asset<SpriteAtlas> atlas = Resources::Load<SpriteAtlas>(atlasPath);
  return atlas ? atlas->Find(name) : Asset<Sprite>();
}

}  // namespace

Asset<Sprite> TemplatePicture(std::string_view path) {
  const Ref<SceneObject> holder = Resources::Template(path);
  const Ref<Image> image = holder ? holder->GetComponent<Image>() : nullptr;
  return image ? image->sprite() : Asset<Sprite>();
}

Asset<Sprite> WeaponPicture(int weaponId) {
  return TemplatePicture(Format("Weapon/WeaponDiagram/{0}", weaponId));
}

Asset<Sprite> GradePicture(int grade) {
  // Valid grades are 0 to 5: 3 loads "Weapon/WeaponLevel/S", while 6 is logged and gives an empty
  // picture.
  if (grade < 0 || grade >= std::ssize(kGradeLetters)) {
    Log::Error(">>>>>>>>没有这个等级枪");
    return {};
  }
  return TemplatePicture(Format("{0}/{1}", "Weapon/WeaponLevel", kGradeLetters[grade]));
}

Asset<Sprite> MateEquipmentPicture(int equipmentId) {
  const auto equipment = Tables().GetMateEquipmentByID(equipmentId);
  return equipment ? AtlasPicture(Global::_atlasName, equipment->iconName) : Asset<Sprite>();
}

Asset<Sprite> LevelItemPicture(int itemId) {
  return AtlasPicture("SpriteAtlas/ItemIcon", LevelItemManager::GetLevelItemsByID(itemId).itemIcon);
}

void ShowPicture(const Ref<Image>& image, const Asset<Sprite>& picture) {
  image->object()->SetActive(static_cast<bool>(picture));
  // An empty picture leaves the old sprite and size on the hidden image.
  if (!picture) return;
  image->SetSprite(picture);
  image->SetNativeSize();
}

// Unlike ShowPicture, this keeps the image's own size, and an empty picture also replaces the old
// sprite.
void FitPicture(const Ref<Image>& image, const Asset<Sprite>& picture) {
  image->object()->SetActive(static_cast<bool>(picture));
  image->SetSprite(picture);
}
