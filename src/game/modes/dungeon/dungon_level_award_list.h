#pragma once

#include "engine/prelude.h"
#include "engine/ui/ui.h"
#include "game/data/tables/table_data.h"
#include "game/modes/dungeon/dungon_manager.h"

// The icons of a dungeon level's reward entries, for the panels that list them. Each item of the
// list is a copy of a template that has an `Icon` image and a `Count` text.
struct DungonAwardIcons {
  Asset<Sprite> gold;
  Asset<Sprite> talent;

  Asset<Sprite> Of(const DungonLevelAward& award) const;
};

// Copies the item template once for each well-formed entry of the level, and answers the entries
// that it showed. The template itself is hidden.
std::vector<DungonLevelAward> ShowLevelAwards(const pellam::LevelDefine& level,
                                              const Ref<SceneObject>& item,
                                              const DungonAwardIcons& icons);
