#pragma once

#include "engine/anim/animation.h"
#include "engine/prelude.h"
#include "engine/ui/ui.h"
#include "game/services/pyx_ext.h"

class ShootView;

// The one dialog behind the back key and "quit". In a battle it pauses, and offers to replay or to
// leave for a point of stamina; anywhere else it offers to close the game.
class QuitView : public Component {
 public:
  enum class QuitStatus { None, FadeIn_Begin, FadeIn_End, FadeOut_Begin, FadeOut_End };

  static constexpr char Anim_Name[] = "Quit_FadeIn";
  static constexpr char Anim_Out_Name[] = "Quit_FadeOut";

  static void Describe(Type<QuitView>& type);

  void showQuit_View();
  // Enters the level again, in the mode that it was last played in.
  static void worker(int levelId);

  // A plainer pair for controls: it fades the whole dialog, and leaving costs nothing.
  void Quit();
  void Cancel();

 private:
  void Start() override;
  void Update() override;
  bool isClosed() const { return Status == QuitStatus::None || Status == QuitStatus::FadeOut_End; }
  bool isClosing() const { return Status == QuitStatus::FadeOut_Begin || isClosed(); }
  // Open as the pause of a battle, and not on the way out of it.
  bool isOpenOverBattle() const { return !isClosing() && ShootQuit->activeSelf() && !abandoned; }

  void FadeIn(const Ref<Animation>& animation, std::string_view clip, float seconds);
  void FadeOut(const Ref<Animation>& animation, std::string_view clip, float seconds);
  void FadeIn_Complete();
  void FadeOut_Complete();
  void showQuitView();
  void OnBack();
  void ShowUnsaved();
  void PauseOrStart(bool isPause);

  void CanelShootQuit();
  void CanelGameQuit();
  void Repaly();
  void GoHome();
  void QuitApplication();
  void GiveUp(pellam::LevelResultType result, pellam::PyxExt::LevelUIStep step);
  static void LeaveBattle(Action<> inLobby);

  Ref<Button> btnClose;
  Ref<Button> btnResume;
  Ref<Button> btnCancel;
  Ref<Button> btnQuit;
  Ref<Button> btnContinue;
  Ref<Button> btnHome;
  Ref<Text> txtContent;
  Ref<Text> m_titleLable;
  // Says that quitting now loses what the saves still hold back.
  Ref<SceneObject> unsaved;
  // The clips show these.
  std::vector<Ref<SceneObject>> children;
  Ref<SceneObject> GameQuit;
  Ref<SceneObject> ShootQuit;
  Ref<Animation> aniGameQuit;
  Ref<Animation> aniShootQuit;
  Ref<Animation> animCtrl;
  float t_FadeInOut = 0.2f;

  QuitStatus Status = QuitStatus::None;
  TimerHandle fade;
  // The battle that this dialog has paused.
  Ref<ShootView> view;
  // The battle that has been given up and is about to be unloaded.
  Ref<ShootView> abandoned;
  // The scripted steps were stopped already, and are not this dialog's to restart.
  bool s_openInPause = false;
};
