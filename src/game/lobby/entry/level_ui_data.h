#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/prelude.h"

class NewLevelUI_TavirUI;

// What a level asks for: its goal, the scores of its stars and the weapon that it recommends.
class LevelUIData {
 public:
  struct Attribute {
    // What the level recommends.
    int currentValue = 0;
    std::string content;
    int type = 0;
    // The weapon in use reaches it.
    bool isSatisfy = false;
  };

  LevelUIData(int levelID, Ref<NewLevelUI_TavirUI> showUIClass);

  static std::vector<Attribute> AttributesOf(int levelID);
  void UpdateShow() const;

 private:
  Ref<NewLevelUI_TavirUI> m_showUIClass;
  int m_target_type = 0;
  // Seconds or shots.
  int m_bulletNumber = 0;
  std::array<int, 3> m_stars{};
  std::vector<Attribute> m_attributeData;
};
