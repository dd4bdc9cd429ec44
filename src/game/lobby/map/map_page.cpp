/*
 * Fills one page of the scrolling map with its road, background and level cells. ConfigureCellData
 * takes the PageData out of DataObject, adds cells if the page needs more than it has, then places
 * and fills them. The methods that return pictures only read sprites and leave the page unchanged.
 */
#include "game/lobby/map/map_page.h"

#include "game/app/app.h"
#include "game/lobby/map/challenge_item.h"

REGISTER_COMPONENT(MapPage);
REGISTER_COMPONENT(MapPage1);

void MapPage::Describe(Type<MapPage>& type) {
  type.Extends<ScrollableCell>()
      .Field("Road", &MapPage::Road)
      .Field("mContent", &MapPage::mContent);
}

void MapPage1::Describe(Type<MapPage1>& type) {
  type.Extends<MapPage>().Field("Bg", &MapPage1::Bg);
}

void MapPage::ConfigureCellData() {
  const auto* page = std::any_cast<PageData>(&DataObject());
  if (!page) return;
  Road->SetActive(page->ShowRoad);
  ShowBackground(*page);

  while (items.size() < page->ItemsData.size()) {
    // Each new cell is put in front of the earlier ones in child order: with two other children,
    // the third cell gets index 5 - 3 = 2.
    items.push_back(CreateObject<ChallengeItem>("UnPack/MapItem", object()));
    // A cell's medal hangs over the trail below it, and its animal stands before the cell above.
    items.back()->object()->SetSiblingIndex(object()->childCount() -
                                            static_cast<int>(items.size()));
  }
  for (size_t i = 0; i < items.size(); ++i) {
    items[i]->object()->SetActive(i < page->ItemsData.size());
    // Cells left over from a fuller page are only hidden, ready for reuse.
    if (i >= page->ItemsData.size()) continue;
    items[i]->object()->SetAnchoredPosition(page->ItemsData[i].Pos);
    items[i]->itemworker = controller->itemworker;
    items[i]->ConfigureCellData(page->ItemsData[i].Cfg, controller->currencyAniCtrl);
  }
}

// A decoration without a picture gives an empty name, so positions still match mContent.
std::vector<std::string> MapPage::DecorationPictures() const {
  std::vector<std::string> pictures;
  for (const Ref<SceneObject>& decoration : mContent) {
    const Ref<Image> image = decoration ? decoration->GetComponent<Image>() : nullptr;
    pictures.push_back(image && image->sprite() ? image->sprite()->name() : "");
  }
  return pictures;
}

// The background comes first, then one entry per item; entries may be empty.
std::vector<Asset<Sprite>> MapPage::PicturesOf(const PageData& page) const {
  std::vector<Asset<Sprite>> pictures = {BackgroundOf(page)};
  for (const ItemData& item : page.ItemsData)
    pictures.push_back(ChallengeItem::AnimalPicture(item.Cfg));
  return pictures;
}

Asset<Sprite> MapPage::BackgroundOf(const PageData& page) const {
  if (page.BgIndex < 0 || page.BgIndex >= std::ssize(mContent) || !mContent[page.BgIndex])
    return {};
  const Ref<Image> image = mContent[page.BgIndex]->GetComponent<Image>();
  return image ? image->sprite() : nullptr;
}

// An index out of range keeps the present choice; a valid one leaves just that entry active.
void MapPage::ShowBoats(int index) {
  if (index < 0 || index >= std::ssize(mContent)) return;
  for (int i = 0; i < std::ssize(mContent); ++i) mContent[i]->SetActive(i == index);
}
