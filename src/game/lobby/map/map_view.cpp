/*
 * Deals a list of levels onto stacked map pages, puts a sign on the next level and asks for
 * textures before a scroll needs them. showChallenge drives the set-up: cell places are read from
 * the scene, levels fill the pages, the pages go to the scroller as data, and the view scrolls to
 * the sign. After that, LateUpdate fits the cloud to the space beyond the content and keeps the
 * paint requests in step with the scroll.
 */
#include "game/lobby/map/map_view.h"

#include "engine/anim/animation.h"
#include "game/app/global.h"
#include "game/data/local/player_proxy.h"
#include "game/rewards/widgets/currency_ani_ctrl.h"

namespace {

constexpr Vec2 kSignOffset{-5, 2};
constexpr char kSignShowClip[] = "CurLevelSignShow";
constexpr float kPauseBeforeJump = 0.2f;
constexpr float kPauseAfterCoins = 0.1f;
// A page that a scroll binds within this many frames is painted ahead in a hurry.
constexpr float kHurriedFrames = 30;

}  // namespace

REGISTER_COMPONENT(MapView);
REGISTER_COMPONENT(MapView1);

void MapView::Describe(Type<MapView>& type) {
  type.Field("scroller", &MapView::scroller)
      .Field("ScreenSizeNode", &MapView::ScreenSizeNode)
      .Field("MapItsmsPosRoot", &MapView::MapItsmsPosRoot)
      .Field("CurLevelSign", &MapView::CurLevelSign)
      .Field("Cloud", &MapView::Cloud)
      .Field("NextPageBg", &MapView::NextPageBg)
      .Field("currLevel_Sign", &MapView::currLevel_Sign)
      .Field("sign", &MapView::sign)
      .Field("mLevelText", &MapView::mLevelText)
      .Field("SHOW_MORE_COUNT", &MapView::SHOW_MORE_COUNT)
      .Field("CUR_LEVEL_IN_SCREEN_RATIO", &MapView::CUR_LEVEL_IN_SCREEN_RATIO);
}

// Reads the scene's patterns into itemsPos and then destroys them, so a later showChallenge
// returns here at once and keeps the places already read.
void MapView::InitItemsPos() {
  if (!MapItsmsPosRoot) return;
  PAGE_HEIGHT = MapItsmsPosRoot->size().y;
  for (const Ref<SceneObject>& pattern : MapItsmsPosRoot->childList()) {
    std::vector<Vec2> places;
    for (const Ref<SceneObject>& place : pattern->childList())
      places.push_back(place->anchoredPosition());
    // An empty pattern would give BuildPages a page without levels, and if all were empty its loop
    // would not end.
    if (!places.empty()) itemsPos.push_back(std::move(places));
  }
  DestroyNow(MapItsmsPosRoot);
}

std::vector<int> MapView::LevelsPerPattern() const {
  std::vector<int> counts;
  if (!MapItsmsPosRoot) return counts;
  for (const Ref<SceneObject>& pattern : MapItsmsPosRoot->childList()) {
    if (!pattern->childList().empty()) counts.push_back(std::ssize(pattern->childList()));
  }
  return counts;
}

std::vector<std::string> MapView::PatternPictures() const {
  const Ref<MapPage> page = scroller ? scroller->cellPrefab.As<MapPage>() : nullptr;
  return page ? page->DecorationPictures() : std::vector<std::string>();
}

void MapView::BuildPages(const std::vector<StageWrapperData>& challenges, int maxLevel) {
  pages.clear();
  const int count = static_cast<int>(challenges.size());
  const int64_t shown = std::min<int64_t>(count, int64_t{maxLevel} + SHOW_MORE_COUNT);
  // A page begins only below shown but is then filled to its end. With 100 levels, maxLevel 12,
  // SHOW_MORE_COUNT 10 and 15 places in each pattern, shown is 22: the second page begins at index
  // 15 and runs to 29, and no third begins.
  for (int next = 0; next < shown && !itemsPos.empty();) {
    const int pattern = static_cast<int>(pages.size() % itemsPos.size());
    MapPage::PageData page{.ShowRoad = pattern == 0 && next > 0, .BgIndex = pattern};
    for (const Vec2 place : itemsPos[pattern]) {
      if (next < count) page.ItemsData.push_back({place, challenges[next++]});
    }
    pages.push_back(std::move(page));
  }
}

// Pages stack upwards, so a place is its height in the page plus PAGE_HEIGHT for each page before
// it: 300 on the third page of 1000 is at 2300.
std::optional<Vec2> MapView::PlaceOf(int level) const {
  float bottom = 0;
  for (const MapPage::PageData& page : pages) {
    for (const MapPage::ItemData& item : page.ItemsData) {
      if (item.Cfg.challengeData && item.Cfg.challengeData->ID == level)
        return item.Pos + Vec2(0, bottom);
    }
    bottom += PAGE_HEIGHT;
  }
  return std::nullopt;
}

void MapView::showChallenge(const std::vector<StageWrapperData>& challenges, LevelWorker worker) {
  // Past the last level, every level is won.
  const int maxLevel =
      std::min(Orv::Data::PlayerProxy::instance().maxlevel(), static_cast<int>(challenges.size()));
  // The order matters: BuildPages needs the places, and Decorate must finish the pages before
  // InitializeWithData receives copies of them.
  InitItemsPos();
  currLevel_Sign->SetSprite(sign);
  currLevel_Sign->SetNativeSize();
  BuildPages(challenges, maxLevel);
  Decorate(maxLevel);

  scroller->itemworker = std::move(worker);
  scroller->currencyAniCtrl = currencyAniCtrl;
  scroller->Init();
  scroller->InitializeWithData(std::vector<std::any>(pages.begin(), pages.end()));
  contentHeight = scroller->GetContentSize().y;

  // When every level has been won, the map stays on the last.
  const Vec2 next = PlaceOf(maxLevel + 1).value_or(PlaceOf(maxLevel).value_or(Vec2()));
  ShowSign(next, maxLevel);
  ScrollTo(next);
}

// Scrolls by the place of Global::currLevel() if that level is on the map, else by the next one.
// With a height of 1200 and a ratio of 1/3, held is 400: a next level at 2300 gives -1900, while a
// played one at 2100 gives 400 + 400 - 2100 = -1300.
void MapView::ScrollTo(Vec2 next) {
  const float height = ScreenSizeNode->size().y;
  const float held = height * CUR_LEVEL_IN_SCREEN_RATIO;
  if (next.y <= held) return;
  const std::optional<Vec2> played = PlaceOf(Global::currLevel());
  scroller->setContentAnchoredPosition({0, played ? height / 3 + held - played->y : held - next.y});
}

void MapView::PutSign(Vec2 place) {
  CurLevelSign->SetAnchoredPosition(place + kSignOffset);
  AnimateSign();
}

void MapView::AnimateSign() {
  const Ref<Animation> animation = CurLevelSign->GetComponent<Animation>();
  if (!animation) return;
  animation->Restart(kSignShowClip);
  // Drops a jump still due from an earlier placing, which would cut into the show clip just
  // restarted.
  animation->CancelCalls();
  animation->CallAfter(
      animation->Length(kSignShowClip) + kPauseBeforeJump,
      Detached([](auto animation) { animation->Play("CurLevelSignJump"); }, animation));
}

void MapView::LateUpdate() {
  if (pages.empty()) return;
  PaintPagesAhead();
  // The part of the screen above the content's top: with a height of 1200 and content 3000 high at
  // -1900, it is 1200 + 1900 - 3000 = 100. Content that reaches past the screen gives 0.
  const float gap = std::max(
      ScreenSizeNode->size().y - scroller->getContentAnchoredPosition().y - contentHeight, 0.0f);
  Cloud->SetAnchoredPosition({Cloud->anchoredPosition().x, -gap});
  Cloud->SetSize({Cloud->size().x, gap});
  ShowCloud(gap);
}

void MapView::OnDisable() {
  ahead.Ask({});
  // Without a key, the next PaintPagesAhead that finds the map in front asks anew, even if the
  // scroller has not moved.
  aheadFor.reset();
}

bool MapView::InFront() const {
  for (Ref<SceneObject> touched = Ui::ReceiverAt(Ui::ScreenCentre(ScreenSizeNode)); touched;
       touched = touched->parent()) {
    if (touched == object()) return true;
  }
  return false;
}

void MapView::PaintPagesAhead() {
  const Ref<MapPage> page = scroller->cellPrefab.As<MapPage>();
  if (!page) return;
  // Under a panel the map cannot scroll, and the panel's frames have no time to spare for it.
  if (!InFront()) {
    if (aheadFor) OnDisable();
    return;
  }
  if (std::exchange(aheadFor, scroller->besideKey()) != scroller->besideKey()) {
    // The pages in view may still hide a few of their animals.
    std::vector<std::any> soon = scroller->ItemsBound();
    const std::vector<std::any> beside = scroller->ItemsBeside();
    // The index just past the first page beside the bound ones. With 3 bound and 2 beside it is 4,
    // so the textures of items 0 to 3 are the urgent ones.
    const size_t next = soon.size() + std::min<size_t>(beside.size(), 1);
    std::ranges::copy(beside, std::back_inserter(soon));
    std::vector<Asset<Texture>> textures;
    for (size_t i = 0; i < soon.size(); ++i) {
      const auto* data = std::any_cast<MapPage::PageData>(&soon[i]);
      if (i == next) aheadSoon = textures.size();
      if (!data) continue;
      // Drawings are painted at the size they are drawn, which only their draw knows.
      for (const Asset<Sprite>& picture : page->PicturesOf(*data)) {
        if (picture && !picture->drawing()) textures.push_back(picture->TextureAt(1));
      }
    }
    if (next == soon.size()) aheadSoon = textures.size();
    ahead.Ask(std::move(textures));
  }
  const std::optional<float> frames = scroller->FramesToNextRow();
  ahead.Hurry(frames && *frames <= kHurriedFrames ? aheadSoon : 0);
}

void MapView1::Describe(Type<MapView1>& type) {
  type.Extends<MapView>().Field("BgImages", &MapView1::BgImages);
}

std::vector<std::string> MapView1::PatternPictures() const {
  std::vector<std::string> pictures;
  for (const Asset<Sprite>& picture : BgImages) pictures.push_back(picture ? picture->name() : "");
  return pictures;
}

void MapView1::Decorate(int maxLevel) {
  if (BgImages.empty()) return;
  for (MapPage::PageData& page : pages) page.Bg = BgImages[page.BgIndex % BgImages.size()];
  NextPageBg->SetSprite(BgImages[pages.size() % BgImages.size()]);
}

void MapView1::ShowSign(Vec2 next, int maxLevel) {
  CurLevelSign->MoveToLastSibling();
  // A hop still pending from an earlier showing holds a place on the map as it was then.
  hop.Cancel();
  const std::optional<Vec2> passed = PlaceOf(maxLevel);
  if (Global::currLevel() != maxLevel + 1 || !passed) return PutSign(next);

  // The sign waits on the level just won until the coins are done: a coin animation of 1.5 seconds
  // makes it hop after 1.6.
  PutSign(*passed);
  const float coinSeconds = currencyAniCtrl ? currencyAniCtrl->GetAniLength() : 0;
  hop = CallAfter(coinSeconds + kPauseAfterCoins, Bind([this, next] { PutSign(next); }));
}
