/*
 * Moves one panel between shown and closed, with viewState turning a repeated Enter or Exit into
 * nothing. Exit only schedules the return to the pool, after the length of the exit clip. Enter
 * cancels a return that is still waiting, and undoes one that has already happened.
 */
#include "game/app/kit/ui_sub_controller.h"

#include "engine/anim/animation.h"
#include "game/app/kit/kit_utils.h"
#include "game/app/kit/object_pool.h"
#include "game/app/tasks/game.h"
#include "game/app/util/kiln_anim_utility.h"

namespace Tarsk {

void UISubController::Init(const Ref<SceneObject>& root) {
  p_root = root;
  p_animation = root->GetComponent<Animation>();
  viewState = ViewState::Noraml;
  // An override that listened before calling this would lose its handlers here.
  p_messageEventDic.clear();
}

void UISubController::SetTransform(const Ref<SceneObject>& parent) {
  GrammarSugar::SetParentAndRest(p_root, parent);
  SetRect();
}

void UISubController::SetRect() { p_root->SetOffsets({}, {}); }

float UISubController::PlayClip(std::string_view name) const {
  return KilnAnimUtility::HasClip(p_animation, name) ? KilnAnimUtility::SafePlay(p_animation, name)
                                                     : 0;
}

void UISubController::Enter() {
  if (viewState == ViewState::Play) return;
  viewState = ViewState::Play;
  GameCoroutine::CancelCall(p_waitCor);
  // A panel that went back lies idle under its key, where a Pop could hand it to another user.
  if (const Ref<ObjectPool> pool = ObjectPool::Instance()) pool->Reclaim(p_root);
  p_root->SetActive(true);
  PlayClip(p_enterAnimationName());
  OnEnter();
}

void UISubController::Exit() {
  if (viewState == ViewState::Noraml) return;
  viewState = ViewState::Noraml;
  p_waitCor = GameCoroutine::DelayedCall(BindWeak(&UISubController::Destroy),
                                         PlayClip(p_exitAnimationName()));
  OnExit();
}

void UISubController::Destroy() {
  const Ref<ObjectPool> pool = ObjectPool::Instance();
  // Push deactivates the panel, so one that is already inactive is not given back again.
  if (pool && p_root && p_root->activeSelf()) pool->Push(p_root);
}

void UISubController::AcceptMessage(GlobalConstans::UIMessageContent message) {
  const auto found = p_messageEventDic.find(message);
  if (found != p_messageEventDic.end()) found->second();
}

}  // namespace Tarsk
