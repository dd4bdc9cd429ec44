#pragma once

#include <string>

#include "game/data/tables/data_manager.h"
#include "tools/content_check/checks.h"

// The tables as the build packaged them.
const pellam::TableData& PackagedTables();

// Reports the faults of one row under its name, such as "Level 12".
class RowCheck {
 public:
  RowCheck(std::string_view table, int id) : name(Format("{0} {1}", table, id)) {}

  bool Expect(bool holds, std::string_view fault) const;

  template <class Record>
  bool Names(const pellam::Table<Record>& table, int id, std::string_view column) const {
    return Expect(static_cast<bool>(table.Find(id)),
                  Format("{0}: there is no row {1}", column, id));
  }
  template <class Record>
  void Names(const pellam::Table<Record>& table, const std::vector<int>& ids,
             std::string_view column) const {
    for (const int id : ids) Names(table, id, column);
  }
  // The same for a column in which 0 means none.
  template <class Record>
  void MayName(const pellam::Table<Record>& table, int id, std::string_view column) const {
    if (id > 0) Names(table, id, column);
  }

  // The name goes into the path as {0}. An empty name means none.
  void NamesTemplate(std::string_view path, std::string_view name) const;
  void NamesSprite(std::string_view path, std::string_view name) const;
  void NamesClip(std::string_view path, std::string_view name) const;
  void NamesSound(std::string_view name) const;

 private:
  std::string name;
};
