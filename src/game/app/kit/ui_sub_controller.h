#pragma once

#include <map>

#include "engine/prelude.h"
#include "game/app/global_constans.h"

namespace engine {
class Animation;
}

namespace Tarsk {

enum class UILayer : uint8_t { Noraml, Overlay, Popup, Tip };
enum class ViewState { Noraml, Play, Pause };

// The logic of one battle panel. It is made when its tag is first opened and is kept after closing.
class UISubController : public Object {
 public:
  virtual UILayer layer() const = 0;
  // Overrides call this first, then find their widgets and Listen.
  virtual void Init(const Ref<SceneObject>& root);
  // Every frame while the panel is open.
  virtual void Update() {}

  void SetTransform(const Ref<SceneObject>& parent);
  void Enter();
  void Exit();
  void AcceptMessage(GlobalConstans::UIMessageContent message);

  ViewState viewState = ViewState::Noraml;

 protected:
  virtual std::string_view p_enterAnimationName() const { return {}; }
  virtual std::string_view p_exitAnimationName() const { return {}; }
  virtual void SetRect();
  virtual void OnEnter() {}
  virtual void OnPause() {}
  virtual void OnResume() {}
  virtual void OnExit() {}
  // Gives the panel back to the pool once its exit clip has played. It hides engine::Destroy.
  virtual void Destroy();

  // `Listen(UIMessageContent::UpdateBattleScore, &BattlePanel::ShowScore)`, or a `[this]` lambda.
  template <class F>
  void Listen(GlobalConstans::UIMessageContent message, F handler) {
    p_messageEventDic[message] = BindWeak(std::move(handler));
  }

  Ref<SceneObject> p_root;
  Ref<Animation> p_animation;

 private:
  // The clip's length; 0 when the panel has no such clip.
  float PlayClip(std::string_view name) const;

  TaskHandle p_waitCor;
  std::map<GlobalConstans::UIMessageContent, Action<>> p_messageEventDic;
};

}  // namespace Tarsk
