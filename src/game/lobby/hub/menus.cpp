// Small menu components that only templates name.

#include "engine/anim/animation.h"
#include "engine/prelude.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"

// Draws the eye to an entry button by replaying a clip with pauses.
class GameEnterCtrl : public Component {
 public:
  static void Describe(Type<GameEnterCtrl>& type) {
    type.Method("OnEnter", &GameEnterCtrl::OnEnter);
  }

  static void PlayAni(const Ref<Animation>& animation, const std::string& name, float interval,
                      bool loop) {
    animation->Play(name);
    if (!loop) return;
    const float period = animation->Length(name) + interval;
    animation->CallEvery(
        period, period,
        Detached([](auto animation, auto name) { animation->Play(name); }, animation, name));
  }

  // The button only needs to look pressed.
  void OnEnter() {}
};

// Passes a button's press on to a GameEnterCtrl.
class BtnEnterEvent : public Component {
 public:
  static void Describe(Type<BtnEnterEvent>& type) {
    type.Field("gameEnterCtrl", &BtnEnterEvent::gameEnterCtrl)
        .Method("OnBtnEnter", &BtnEnterEvent::OnBtnEnter);
  }

 private:
  void OnBtnEnter() { gameEnterCtrl->OnEnter(); }

  Ref<GameEnterCtrl> gameEnterCtrl;
};

// Slides a menu's rectangles onto their anchors.
class GameMainMenu : public Component {
 public:
  static void Describe(Type<GameMainMenu>& type) {
    type.Field("ani_Rect", &GameMainMenu::ani_Rect);
  }

 private:
  static constexpr float kSlideSeconds = 0.3f;

  void Start() override {
    for (const Ref<SceneObject>& rect : ani_Rect) Tween::AnchoredMove(rect, {}, kSlideSeconds);
  }

  std::vector<Ref<SceneObject>> ani_Rect;
};

// A start panel with an effect behind it, which gives way to the practice panel at login.
class GameMainPanel : public Component {
 public:
  static void Describe(Type<GameMainPanel>& type) {
    type.Field("btnLogin", &GameMainPanel::btnLogin)
        .Field("FX", &GameMainPanel::FX)
        .Field("praMainPanel", &GameMainPanel::praMainPanel);
  }

 private:
  void OnCreate() override {
    GetComponent<Canvas>()->camera = Camera::main();
    if (FX) goFx = Instantiate(FX);
  }
  void Start() override { btnLogin->onClick.Add(Bind(&GameMainPanel::OnLogin)); }
  void OnDestroy() override { Destroy(goFx); }

  void OnLogin() {
    if (praMainPanel) praMainPanel->SetActive(true);
    Destroy(object());
  }

  Ref<Button> btnLogin;
  Ref<SceneObject> FX;
  Ref<SceneObject> praMainPanel;
  Ref<SceneObject> goFx;
};

REGISTER_COMPONENT(GameEnterCtrl);
REGISTER_COMPONENT(BtnEnterEvent);
REGISTER_COMPONENT(GameMainMenu);
REGISTER_COMPONENT(GameMainPanel);
