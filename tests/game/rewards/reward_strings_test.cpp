#include <gmock/gmock.h>

#include "engine/math/random.h"
#include "game/data/util/currency.h"
#include "game/rewards/rewarded_item.h"
#include "game/rewards/weight_num.h"

namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(RewardStringsTest, PricesKeepTheFirstOfEachKey) {
  EXPECT_THAT(Currency::GetCurrencyDict("5:1:100:8||7:2:3|5:x|"),
              ElementsAre(Pair(5, Currency{1, 100}), Pair(7, Currency{2, 3})));
  EXPECT_THROW(Currency::GetCurrencyDict("5:1"), std::invalid_argument);
}

TEST(RewardStringsTest, ARewardWithoutThreeFieldsIsBlank) {
  EXPECT_THAT(RewardedItem::GetRewardedItem("0:12:1||1:2"),
              ElementsAre(RewardedItem{0, 12, 1}, RewardedItem{}));
  EXPECT_THROW(RewardedItem::GetRewardedItem("0:twelve:1"), std::invalid_argument);
}

TEST(WeightNumTest, TheDrawStartsAtOne) {
  engine::Random::Seed(1);
  WeightNum pick;
  pick.InitData({10, 20, 30}, {0.5f, 2.5f, 2});
  std::map<float, int> counts;
  for (int draw = 0; draw < 3000; ++draw) ++counts[pick.GetData()];
  EXPECT_EQ(counts[10], 0);
  EXPECT_NEAR(counts[20], 2000, 100);
}

}  // namespace
