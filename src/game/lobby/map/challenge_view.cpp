/*
 * Shows the levels as a paged list and sorts the challenges by game type. ChallengeView cuts the
 * records into one list per page and passes them to its PageView; a ChallengePage takes such a
 * list back out of DataObject and fills its grid. ChallengeManager works apart from both and keeps
 * two maps by id.
 */
#include "game/lobby/map/challenge_view.h"

#include "game/data/local/player_proxy.h"
#include "game/data/tables/data_manager.h"
#include "game/lobby/map/challenge_item.h"

using Records = std::vector<StageWrapperData>;

REGISTER_COMPONENT(ChallengePage);
REGISTER_COMPONENT(ChallengeView);

void ChallengePage::Describe(Type<ChallengePage>& type) {
  type.Extends<ScrollableCell>()
      .Field("Content", &ChallengePage::Content)
      .Field("ItemPrefab", &ChallengePage::ItemPrefab)
      .Field("NUMBER_OF_COLUMNS", &ChallengePage::NUMBER_OF_COLUMNS)
      .Field("NUMBER_OF_ROWS", &ChallengePage::NUMBER_OF_ROWS);
}

void ChallengePage::ConfigureCellData() {
  // The pointer form of any_cast gives null for any other type, so a page without records is left
  // as it is.
  const auto* records = std::any_cast<Records>(&DataObject());
  if (!records) return;
  while (std::ssize(items) < capacity()) items.push_back(Instantiate(ItemPrefab, Content));
  // Cells beyond the end of the list are hidden and kept for a fuller page.
  for (size_t i = 0; i < items.size(); ++i) {
    items[i]->object()->SetActive(i < records->size());
    items[i]->itemworker = controller->itemworker;
    if (i < records->size())
      items[i]->ConfigureCellData((*records)[i], controller->currencyAniCtrl);
  }
}

void ChallengeView::Describe(Type<ChallengeView>& type) {
  type.Field("BtnRight", &ChallengeView::BtnRight)
      .Field("BtnLeft", &ChallengeView::BtnLeft)
      .Field("scrollMgr", &ChallengeView::scrollMgr)
      .Method("Close", &ChallengeView::Close);
}

void ChallengeView::Start() {
  BtnRight->onClick.Add(Bind(&ChallengeView::goToNext));
  BtnLeft->onClick.Add(Bind(&ChallengeView::goToPrev));
}

void ChallengeView::showChallenge(const Records& records, LevelWorker worker) {
  if (!scrollMgr) scrollMgr = object()->ComponentInChildren<PageView>();
  const int perPage = scrollMgr->cellPrefab.As<ChallengePage>()->capacity();
  // Starts with one empty page, so back() is valid and an empty list still gives a page. With 20
  // cells to a page, 45 records make pages of 20, 20 and 5.
  std::vector<Records> pages(1);
  for (const StageWrapperData& record : records) {
    if (std::ssize(pages.back()) == perPage) pages.emplace_back();
    pages.back().push_back(record);
  }
  // Pages copy the worker into their cells as they are filled, so it must be set before the data.
  scrollMgr->itemworker = std::move(worker);
  scrollMgr->InitializeWithData(std::vector<std::any>(pages.begin(), pages.end()));
  scrollMgr->SetPage((Orv::Data::PlayerProxy::instance().maxlevel() + 1) / perPage);
}

void ChallengeManager::InitChallengeData() {
  for (const pellam::ChallengeDataDefine& challenge : Tables().ChallengeData) {
    // Game type 0 goes to the common map and the rest to practice. GetGameType reads the level's
    // row untested, so each challenge needs one.
    auto& kind = GetGameType(challenge.ID) == 0 ? commonChallengeData : practiceChallengeData;
    kind[challenge.ID] = Tables().GetChallengeDataByID(challenge.ID);
  }
}

int ChallengeManager::GetGameType(int level) { return Tables().GetLevelByID(level)->gameType; }
