#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/data/local/battle_parameters.h"
#include "game/data/local/local_io_manager.h"

// The best grade reached on a level.
struct MedalData {
  int ID = 0;
  int16_t Medal = 0;  // An Orv::Data::ShootPhase.

  Orv::Data::ShootPhase phase() const { return static_cast<Orv::Data::ShootPhase>(Medal); }

  void Fields(auto& field) {
    field("ID", ID);
    field("Medal", Medal);
  }
};

// How far the player has come on this device, and the sound setting.
struct LocalUser {
  static constexpr Hand hand = Hand::RightHand;

  int16_t mute = 0;
  int level = 0;
  int levelPractice = 0;
  std::vector<MedalData> levelMedal;

  void Fields(auto& field) {
    field("mute", mute);
    field("level", level);
    field("levelPractice", levelPractice);
    field("levelMedal", levelMedal);
  }
};

// Tells whether a record needs saving. Medals are left out: each is saved when it is won.
struct LocalUserCmp {
  static bool Compare(const LocalUser& a, const LocalUser& b) {
    return a.mute == b.mute && a.level == b.level && a.levelPractice == b.levelPractice;
  }
  static LocalUser CheapCopy(const LocalUser& a) { return {a.mute, a.level, a.levelPractice}; }
};

// The content of usr.bin.
class LocalUserData : public Orv::Data::DataObject {
 public:
  Relevant KindOfRelevant() const override { return Relevant::DeviceRelevant; }
  std::string localFileName() const override { return "usr.bin"; }
  std::string ToJson() const override;
  void FromJson(std::string_view text) override;

  LocalUser user;
};

// Loads and saves usr.bin.
class LocalUserManager {
 public:
  explicit LocalUserManager(const Orv::Data::LocalIOManager& store) : ioMgr(store) {}

  // None when there is no usable file. A level that no campaign has is brought into range, and
  // saved so.
  std::optional<LocalUserData> load() const;
  // Through the save queue, with the other files that change in the same frame.
  void save(const LocalUserData& data) const;

 private:
  const Orv::Data::LocalIOManager ioMgr;
};
