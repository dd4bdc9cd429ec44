#pragma once

#include "engine/prelude.h"

// Gives the label on its object a row of the language table: `LanguageText: {id: 60010}`.
class LanguageText : public Component {
 public:
  static void Describe(Type<LanguageText>& type);

 private:
  void OnCreate() override;

  int id = 0;
};
