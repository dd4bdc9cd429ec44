// Each page of the level map shows the landscape that its levels are played in, in both layouts.

#include "engine/assets/content.h"
#include "game/lobby/map/map_view.h"
#include "tools/content_check/table_checks.h"

namespace {

using namespace pellam;

// The gameType of the levels that take a place on the map. Levels of other types are skipped and
// use up no place.
constexpr int kCampaign = 0;

// Sprites loaded by different paths may or may not carry their folder in their name.
std::string PictureName(std::string_view sprite) {
  // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole name is kept:
  // "a/b/hill" and "hill" both give "hill".
  return std::string(sprite.substr(sprite.rfind('/') + 1));
}

struct Layout {
  std::string name;
  std::vector<int> levelsPerPage;
  std::vector<std::string> pictures;
};

// Empty both when the template is missing and when its root has no MapView.
std::optional<Layout> LayoutOf(std::string_view name) {
  const Ref<SceneObject> root = Resources::Template(name);
  const Ref<MapView> map = root ? root->GetComponent<MapView>() : nullptr;
  if (!map) return std::nullopt;
  Layout layout{std::string(name), map->LevelsPerPattern(), {}};
  for (const std::string& picture : map->PatternPictures())
    layout.pictures.push_back(PictureName(picture));
  return layout;
}

// The map picture of each field, as content/campaign/fields.yaml gives it.
std::map<std::string, std::string> PicturesOfFields() {
  std::map<std::string, std::string> pictures;
  if (const std::optional<DataNode> fields = Content::Yaml("campaign", "fields")) {
    for (const auto& [scene, field] : fields->entries()) {
      // A field without a map picture is left out, so a level played there is reported with "no
      // map picture".
      if (field.Has("map")) pictures[scene] = PictureName(field["map"].text());
    }
  }
  return pictures;
}

// Deals the campaign levels out to pages in the order of ChallengeData, and compares each page's
// picture with that of the scene behind the level: level, field, shape, scene, picture.
void CheckLayout(const Layout& layout, const std::map<std::string, std::string>& fieldPictures) {
  const TableData& tables = PackagedTables();
  // Both sizes are divisors below, so neither list may be empty.
  if (layout.levelsPerPage.empty() || layout.pictures.empty()) {
    Log::Error("{0}: the level map has no page patterns or pictures", layout.name);
    return;
  }
  int page = 0;
  int onPage = 0;
  for (const ChallengeDataDefine& challenge : tables.ChallengeData) {
    const auto level = tables.GetLevelByID(challenge.ID);
    if (!level || level->gameType != kCampaign) continue;
    // The patterns repeat. With {3, 2}, levels 1 to 3 fill page 0, levels 4 and 5 page 1, and
    // level 6 opens page 2 with pattern 0 again.
    const int pattern = page % std::ssize(layout.levelsPerPage);
    // There may be fewer pictures than patterns: with 2 pictures, pattern 3 shows picture 1.
    const std::string& shown = layout.pictures[pattern % layout.pictures.size()];
    const auto field = tables.FieldData.Find(level->ID);
    const auto shape = field ? tables.FieldShapeData.Find(field->FieldShapeID) : nullptr;
    // A missing field or shape gives an empty scene name here, not a null dereference.
    const std::string scene = shape ? shape->ResourceName : "";
    const auto played = fieldPictures.find(scene);
    RowCheck("Level", level->ID)
        .Expect(played != fieldPictures.end() && played->second == shown,
                Format("{0} shows it on {1}, but it is played in {2} ({3})", layout.name, shown,
                       scene, played == fieldPictures.end() ? "no map picture" : played->second));
    if (++onPage == layout.levelsPerPage[pattern]) {
      onPage = 0;
      ++page;
    }
  }
}

int CheckMapLandscapes() {
  const std::map<std::string, std::string> fieldPictures = PicturesOfFields();
  int checked = 0;
  for (const std::optional<Layout>& layout :
       {LayoutOf("UnPack/Challenge_Map1"), LayoutOf("UnPack/Challenge_Map")}) {
    if (!layout) {
      Log::Error("A level map layout cannot be read for the landscape check");
      continue;
    }
    CheckLayout(*layout, fieldPictures);
    // Counts layouts, not levels; one that cannot be read does not stop the other.
    ++checked;
  }
  return checked;
}

}  // namespace

REGISTER_CONTENT_CHECK("map-landscapes", CheckMapLandscapes);
