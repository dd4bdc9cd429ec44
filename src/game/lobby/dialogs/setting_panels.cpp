/*
 * Drives the settings in three forms: a list that folds out, a drawer and a dialog. Each Start
 * override calls its base first, so the mute and quit buttons are connected before a form adds its
 * own. The folding list plays one clip forwards or backwards, while the sliding forms keep a
 * status that switchFullSetting sets in motion and that the clips' closing calls bring to rest.
 */
#include "game/lobby/dialogs/setting_panels.h"

#include "engine/input/input.h"
#include "game/app/app.h"
#include "game/app/framework/kiln_facade.h"
#include "game/app/util/kiln_utils.h"
#include "game/lobby/dialogs/to_evaluate.h"

namespace {

constexpr float kUnfoldStepSeconds = 0.1f;

}  // namespace

REGISTER_COMPONENT(UISettingPanel);
REGISTER_COMPONENT(SettingPanel);
REGISTER_COMPONENT(SettingView);

void SettingsButtons::Describe(Type<SettingsButtons>& type) {
  using Self = SettingsButtons;
  type.Extends<MuteSwitches>()
      .Field("bgm", &Self::bgm)
      .Field("soundeff", &Self::soundeff)
      .Field("bgmOn", &Self::bgmOn)
      .Field("bgmOff", &Self::bgmOff)
      .Field("soundOn", &Self::soundOn)
      .Field("soundOff", &Self::soundOff)
      .Field("btnQuit", &Self::btnQuit);
}

void SettingsButtons::Start() {
  MuteSwitches::Start();
  btnQuit->onClick.Add(QuitGame);
}

// Only asks: the quit dialog listens for this notification and opens itself.
void SettingsButtons::QuitGame() { Notify(OrvCore::EventsEnum::ASK_TO_QUIT); }

void UISettingPanel::Describe(Type<UISettingPanel>& type) {
  type.Extends<SettingsButtons>()
      .Field("btnSetting", &UISettingPanel::btnSetting)
      .Field("btnList", &UISettingPanel::btnList)
      .Field("rectAnimation", &UISettingPanel::rectAnimation);
}

void UISettingPanel::Start() {
  SettingsButtons::Start();
  btnSetting->onClick.Add(Bind(&UISettingPanel::OnClickSetting));
}

void UISettingPanel::OnClickSetting() {
  // A list reopened while it folds in still has its hiding timer running, which would otherwise
  // switch it off again.
  s_settingCoro.Cancel();
  const bool opening = panelState == PanelState::Close;
  panelState = opening ? PanelState::Open : PanelState::Close;
  rectAnimation->object()->SetActive(true);
  // A clip that is still playing turns round where it stands.
  rectAnimation->State().speed = opening ? 1 : -1;
  rectAnimation->Play();
  if (opening) return;
  // Folding in from any point takes at most the whole clip, so the list is not hidden before it is
  // back.
  s_settingCoro = CallAfter(rectAnimation->Length(),
                            Bind([this] { rectAnimation->object()->SetActive(false); }));
}

Task UISettingPanel::Unfold() {
  // Walks a copy, because the task pauses between buttons and btnList could change meanwhile.
  for (const Ref<SceneObject>& button : std::vector(btnList)) {
    button->SetActive(true);
    // Set from the first button on, so a click during the unfolding counts as closing. An empty
    // list leaves the state as it was.
    panelState = PanelState::Open;
    co_await Seconds(kUnfoldStepSeconds);
  }
}

void SlidingSettings::Describe(Type<SlidingSettings>& type) {
  type.Extends<SettingsButtons>()
      .Method("switchFullSetting", &SlidingSettings::switchFullSetting)
      .Method("showFullSettingFinished", &SlidingSettings::showFullSettingFinished)
      .Method("hideFullSettingFinished", &SlidingSettings::hideFullSettingFinished);
}

void SlidingSettings::switchFullSetting() {
  if (status == SettingAnimStatus::Showing || status == SettingAnimStatus::Hiding) return;
  // None and Hide both lead to opening, so the first call slides in. The full round is Showing,
  // Show, Hiding, Hide.
  const bool in = status != SettingAnimStatus::Show;
  status = in ? SettingAnimStatus::Showing : SettingAnimStatus::Hiding;
  PlaySlide(in);
  PlaySound(in ? "UI_BUTTON" : "UI_SETTINGMISS");
}

void SettingPanel::Update() {
  // The switch leaves Show at once, so a finger held down for several frames closes the drawer
  // once and does not reopen it.
  if (Input::touchCount() > 0 && status == SettingAnimStatus::Show &&
      !KilnUtils::IsTouchTaggedUI("miss"))
    switchFullSetting();
}

void SettingPanel::PlaySlide(bool in) {
  GetComponent<Animator>()->Play(in ? "UI_Setting_Show" : "UI_Setting_Hide");
}

void SettingView::Describe(Type<SettingView>& type) {
  type.Extends<SlidingSettings>()
      .Field("btn", &SettingView::btn)
      .Field("ani", &SettingView::ani)
      .Method("OnEnter", &SettingView::OnEnter)
      .Method("ToEvaluate", &SettingView::ToEvaluate);
}

void SettingView::Start() {
  SlidingSettings::Start();
  btn->onClick.Add(Bind(&SettingView::OnClose));
}

void SettingView::PlayClip(size_t index, std::string_view sound) {
  // Clips are taken by position, 0 to enter and 1 to close, so two must exist. With fewer, the
  // sound is left out too.
  if (ani->states().size() < 2) return Log::Error("can not found this clip>>>>>>>>>>>>>>>>>>>>");
  ani->Play(ani->states()[index].name);
  PlaySound(sound);
}

// The leading colons pick the class of that name instead of this method.
void SettingView::ToEvaluate() { ::ToEvaluate::OpenStorePage(); }
