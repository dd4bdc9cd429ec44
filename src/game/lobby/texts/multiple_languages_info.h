#pragma once

#include <map>
#include <string>

#include "engine/prelude.h"
#include "engine/system/device.h"

// The short set of texts for the rating and gift dialogs.
struct LanguageInfo {
  std::string inviteLanguage;
  std::string toEvaluate;
  std::string laterHints;
  std::string giveHints;
};

// The long set.
struct LanguageInfoNewVersion {
  std::string inviteLanguage;
  std::string toEvaluate;
  std::string laterHints;
  std::string giveHints;
  std::string rateOnStore;
  std::string goStore = "Thank you for rating, please rate us.";
  std::string acknowledgments =
      "Thank you for your rating and we will keep improving the quality of the game.";
  std::string congratulation = "Congratulation";
  std::string equip = "Equip";
  std::string watchingVideo = "Watching Video";
  std::string adsPreparing = "Ads preparing ...";
  std::string watchVideoGetAdvancedWeapons = "Watch the video to get advanced weapons";
  std::string watchingVideoRewards = "Watching Video Rewards";
};

// Texts that are built in, so that these dialogs need no table. Other languages have no entry.
class MultipleLanguagesInfo {
 public:
  static const std::map<Language, LanguageInfoNewVersion>& languageDic();
  // The short set, in spite of its name.
  static const std::map<Language, LanguageInfo>& languageDicNewVersion();
};
