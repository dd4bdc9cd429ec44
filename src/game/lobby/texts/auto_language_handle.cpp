#include "engine/ui/text.h"
#include "game/app/global.h"

// Fills its object's text from the language table, once. Without the row, the text stays as it is.
class AutoLanguageHandle : public Component {
 public:
  static void Describe(Type<AutoLanguageHandle>& type) {
    type.Field("languageID", &AutoLanguageHandle::languageID);
  }

 private:
  void Start() override {
    const Ref<Text> label = GetComponent<Text>();
    label->SetText(Global::GetLanguage(languageID, label->text()));
    Destroy(Ref<Component>(this));
  }

  int languageID = 60006;
};

REGISTER_COMPONENT(AutoLanguageHandle);
