/*
 * Holds the table of test groups and the group that is in force, and answers whether a feature
 * flag is on. RandomGroupId only picks a group; Init puts one into force by copying its flags,
 * which Has then reads. An override takes the place of those flags without changing the group.
 */
#include "game/services/contrast_test.h"

#include <algorithm>

#include "engine/prelude.h"
#include "engine/system/application.h"

namespace pellam {
namespace {

using enum ContrastTest::Meta;

constexpr int kWholeShare = 100;

// The percentages are shares of kWholeShare and should add up to it, as GroupIdForRoll gives
// whatever is left over to the last group.
const std::vector<ContrastTestItem> _testGroupItems = {
    {.id = 25,
     .name = "VERSION_25",
     .metas = {OPEN_WIND, WEAPON_AWARD_10_480, Original_Map, No_Stab, USE_LEVEL_ITEM,
               WEAPON_LEVEL_UP, OpenVulnerabilityLimit, OpenTask},
     .percent = 100},
};

int currentGroupId = 0;
std::vector<int> _metas;
// No value means that the group's flags apply. An empty list is an override too, and turns each
// flag off.
std::optional<std::vector<int>> overriddenMetas;

// The pointer leads into the constant table, so it stays valid after the call. Null means an
// unknown id.
const ContrastTestItem* FindGroup(int groupId) {
  const auto found = std::ranges::find(_testGroupItems, groupId, &ContrastTestItem::id);
  return found == _testGroupItems.end() ? nullptr : &*found;
}

void LeaveTestGroup() {
  currentGroupId = 0;
  _metas.clear();
  overriddenMetas.reset();
}

}  // namespace

REGISTER_FRAME_STEP(Phase::Reset, 0, LeaveTestGroup);

bool ContrastTest::Has(int meta) {
  return std::ranges::count(overriddenMetas ? *overriddenMetas : _metas, meta) > 0;
}

std::string ContrastTest::CONTRAST_TEST_KEY() { return Application::version() + "_contrast_test"; }

void ContrastTest::Init(int groupId) {
  currentGroupId = groupId;
  if (const ContrastTestItem* group = FindGroup(groupId)) {
    _metas = group->metas;
  } else {
    Log::Error("Unknow constrast test group id:{0}", groupId);
  }
}

int ContrastTest::testGroupId() { return currentGroupId; }

bool ContrastTest::ValidateGroupId(int groupId) { return FindGroup(groupId) != nullptr; }

int ContrastTest::RandomGroupId() {
  return GroupIdForRoll(_testGroupItems, Random::Range(0, kWholeShare));
}

// Walks through the groups and takes each share off the roll until nothing is left. With shares of
// 30 and 70, a roll of 45 leaves 15 after the first and -55 after the second, which is chosen.
// Without groups the answer is 0.
int ContrastTest::GroupIdForRoll(std::span<const ContrastTestItem> groups, int roll) {
  for (const ContrastTestItem& group : groups) {
    roll -= group.percent;
    if (roll <= 0) return group.id;
  }
  return groups.empty() ? 0 : groups.back().id;
}

std::string ContrastTest::GetGroupName(int groupId) {
  const ContrastTestItem* group = FindGroup(groupId);
  // An unknown id throws here, so check a doubtful one with ValidateGroupId first.
  if (!group) throw std::out_of_range(Format("There is no test group {0}", groupId));
  return group->name;
}

std::vector<int> ContrastTest::testGroupIds() {
  std::vector<int> ids;
  for (const ContrastTestItem& group : _testGroupItems) ids.push_back(group.id);
  return ids;
}

std::vector<std::string> ContrastTest::testGroupNames() {
  std::vector<std::string> names;
  for (const ContrastTestItem& group : _testGroupItems) names.push_back(group.name);
  return names;
}

int ContrastTest::testGroupCount() { return static_cast<int>(_testGroupItems.size()); }

void ContrastTest::OverrideMetas(std::optional<std::vector<int>> metas) {
  overriddenMetas = std::move(metas);
}

}  // namespace pellam
