#pragma once

#include <map>
#include <memory>
#include <string>

#include "desktop/services/sdk_journal.h"
#include "engine/prelude.h"
#include "game/services/sdk/invoker.h"

namespace desktop {

// The advertising-and-analytics SDK of the desktop. It shows advertisements of its own and writes
// everything else to its journal, so every offer works without a network.
class LocalSdk : public Component, public ketrova::Invoker {
 public:
  // Fill: advertisements play. None: there are none. Fail: they load and then fail to show. Skip:
  // they are closed before their end.
  enum class Mode { Fill, None, Fail, Skip };
  static inline Mode mode = Mode::Fill;

  // Creates the SDK and hands it to the game.
  static void Install();

  LocalSdk();

  bool Call(std::string_view method, const ketrova::Arguments& arguments) override;
  std::string DeviceCode() const override;
  std::string AndroidId() const override;

 private:
  // An enabled format.
  struct Slot {
    bool loaded = false;
    double readyAt = 0;
  };

  void Update() override;
  void LoadSlots();

  void Init(const ketrova::Arguments& arguments);
  void Upload(const ketrova::Arguments& arguments);
  void ReportLoaded(int format);
  bool IsAvailable(int format) const;
  void ShowFullScreen(int format);
  void OnCardClosed(int format, bool watched);
  void ShowMediumRectangle(const ketrova::Arguments& arguments);
  bool IsBannerVisible() const;
  void RefreshBanner();

  SdkJournal journal;
  std::shared_ptr<ketrova::EventDispatcher> dispatcher;
  std::map<int, Slot> slots;
  Ref<SceneObject> banner;
  Ref<SceneObject> mediumRectangle;
  bool bannerWanted = true;
  int cardsShown = 0;
};

}  // namespace desktop
