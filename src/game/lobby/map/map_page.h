#pragma once

#include "engine/ui/image.h"
#include "game/lobby/map/scrollable_area_controller.h"

class ChallengeItem;

// One page of the level map: a landscape with the cells of its levels. Of its decorations it shows
// the one of its pattern.
class MapPage : public ScrollableCell {
 public:
  struct ItemData {
    Vec2 Pos;
    StageWrapperData Cfg;
  };

  struct PageData {
    // The page begins a new run of the patterns.
    bool ShowRoad = false;
    std::vector<ItemData> ItemsData;
    int BgIndex = 0;
    Asset<Sprite> Bg;
  };

  static void Describe(Type<MapPage>& type);

  void ConfigureCellData() final;
  // The picture of each of its decorations.
  std::vector<std::string> DecorationPictures() const;
  // The pictures that a page of that data shows, its landscape first.
  std::vector<Asset<Sprite>> PicturesOf(const PageData& page) const;

 private:
  virtual void ShowBackground(const PageData& page) { ShowBoats(page.BgIndex); }
  virtual Asset<Sprite> BackgroundOf(const PageData& page) const;
  void ShowBoats(int index);

  Ref<SceneObject> Road;
  std::vector<Ref<SceneObject>> mContent;
  std::vector<Ref<ChallengeItem>> items;
};

// A page whose landscape is one picture.
class MapPage1 : public MapPage {
 public:
  static void Describe(Type<MapPage1>& type);

 private:
  void ShowBackground(const PageData& page) override { Bg->SetSprite(page.Bg); }
  Asset<Sprite> BackgroundOf(const PageData& page) const override { return page.Bg; }

  Ref<Image> Bg;
};
