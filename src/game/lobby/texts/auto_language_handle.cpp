#include "engine/ui/text.h"
#include "game/app/global.h"

// Fills its object's text from the language table, once.
class AutoLanguageHandle : public Component {
 public:
  static void Describe(Type<AutoLanguageHandle>& type) { type.Field("languageID", &AutoLanguageHandle::languageID); }

 private:
  void Start() override {
    GetComponent<Text>()->SetText(Global::GetLanguage(languageID));
    Destroy(Ref<Component>(this));
  }

  int languageID = 60006;
};

REGISTER_COMPONENT(AutoLanguageHandle);
