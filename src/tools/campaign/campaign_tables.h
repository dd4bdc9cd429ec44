#pragma once

#include <filesystem>

#include "game/data/tables/table_data.h"
#include "tools/campaign/level_plan.h"
#include "tools/campaign/sheet.h"

namespace campaign {

// The table rows that a campaign comes to. `given` holds the hand-written ones, for the weapons.
class CampaignTables {
 public:
  CampaignTables(const Description& description, const pellam::TableData& given);

  // Writes <Table>.csv for each table.
  void Write(const std::filesystem::path& folder) const;

 private:
  void AddViewpoint(const Viewpoint& viewpoint);
  Record& AddTarget(int id, const Target& target);
  void AddLevel(const LevelPlan& plan);
  void AddChallenge(const LevelPlan& plan);
  void AddDungeonTerms(const LevelPlan& plan, Record& level) const;
  void AddPieces(const LevelPlan& plan, Record& level);
  int RowFor(const LevelPlan& plan, size_t index);
  float PayFor(const LevelPlan& plan) const;
  std::string Prices(const LevelPlan& plan, const std::map<int, int>& values) const;
  void AddPay(const LevelPlan& plan, Record& level) const;
  void AddClosingLevel();

  const Description& description;
  const pellam::TableData& given;
  const std::vector<LevelPlan> plans;
  Sheet levels, challenges, fields, shapes, routes, flocks, targets, effects;
};

}  // namespace campaign
