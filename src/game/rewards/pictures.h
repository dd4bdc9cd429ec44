#pragma once

#include <string_view>

#include "engine/prelude.h"
#include "engine/ui/image.h"

// The pictures of things that can be won. Each is none if the content lacks it.

// The sprite on the root of a template.
Asset<Sprite> TemplatePicture(std::string_view path);
// Also answers for the coin buffs and stage rewards of the level-entry draw.
Asset<Sprite> WeaponPicture(int weaponId);
// The letter of a Global::WeaponGrade. An unknown grade is logged.
Asset<Sprite> GradePicture(int grade);
Asset<Sprite> MateEquipmentPicture(int equipmentId);
Asset<Sprite> LevelItemPicture(int itemId);

// Shows the image with the picture at its own size, or hides it if there is no picture.
void ShowPicture(const Ref<Image>& image, const Asset<Sprite>& picture);
// The same in the rectangle that the layout gave the image, so that every picture fits its frame.
void FitPicture(const Ref<Image>& image, const Asset<Sprite>& picture);
