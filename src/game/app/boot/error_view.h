#pragma once

#include "engine/prelude.h"
#include "engine/system/device.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

// Says that the game's data could not be installed. The language table is part of that data, so
// the panel brings its own translations.
class ErrorView : public Component {
 public:
  struct Wording {
    static void Describe(Type<Wording>& type) {
      type.Field("languages", &Wording::languages)
          .Field("title", &Wording::title)
          .Field("message", &Wording::message)
          .Field("close", &Wording::close);
    }

    std::vector<Language> languages;
    std::string title;
    std::string message;
    std::string close;
  };

  static void Describe(Type<ErrorView>& type) {
    type.Field("btn_close", &ErrorView::btn_close)
        .Field("title", &ErrorView::title)
        .Field("message", &ErrorView::message)
        .Field("closeLabel", &ErrorView::closeLabel)
        .Field("translations", &ErrorView::translations);
  }

  // What "{0}" in the message stands for, such as the file at fault. Before the panel starts.
  void SetSubject(std::string text) { subject = std::move(text); }

 private:
  void Start() override;
  // There is no game behind the panel to go back to.
  void shutdown();

  Ref<Button> btn_close;
  Ref<Text> title;
  Ref<Text> message;
  Ref<Text> closeLabel;
  std::vector<Wording> translations;
  std::string subject;
};
