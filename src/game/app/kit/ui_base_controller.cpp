/*
 * Opens, updates, messages and closes battle panels. The first request for a tag makes its
 * controller and fetches its panel through CreatGameObject, and later requests reuse that
 * controller. The active list holds the open ones in opening order, and it is changed before Enter
 * or Exit is called. Callbacks can open or close panels, so the loops walk a copy of the list or
 * start again from its front.
 */
#include "game/app/kit/ui_base_controller.h"

#include "game/app/kit/object_pool.h"

REGISTER_COMPONENT(Tarsk::UIBaseController);
REGISTER_COMPONENT(UIMainController);

namespace Tarsk {

using GlobalConstans::UITag;

void UIBaseController::OnAwake() {
  object()->SetLayer(Layers::kUi);
  CreatLayerPoint();
}

void UIBaseController::CreatLayerPoint() {
  // The index is the layer's enum value, from 0 for Noraml to 3 for Tip, and GetLayerTransform
  // relies on it.
  for (size_t i = 0; i < p_layerPointArray.size(); ++i) {
    const Ref<SceneObject> point =
        SceneObject::Create(std::string(EnumName(static_cast<UILayer>(i))), object());
    point->SetLayer(Layers::kUi);
    point->StretchToParent();
    p_layerPointArray[i] = point;
  }
}

void UIBaseController::Update() {
  for (const Ref<UISubController>& controller : std::vector(p_activeControllerList)) {
    // The copy can still hold a controller that was closed earlier in this walk; Exit has moved it
    // out of Play.
    if (!controller || controller->viewState != ViewState::Play) continue;
    Guarded(controller.get(), [&] { controller->Update(); });
  }
}

// A controller's callbacks may pin this root, and the root must not keep them alive in return.
void UIBaseController::OnDestroy() {
  p_activeControllerList.clear();
  p_createControllerDic.clear();
}

Ref<SceneObject> UIBaseController::CreatGameObject(UITag tag) {
  return ObjectPool::Instance()->Pop(ObjectPool::PoolType::Normal, EnumName(tag), uiPathDic(tag));
}

void UIBaseController::Adopt(UITag tag, Owned<UISubController> controller) {
  const Ref<SceneObject> panel = CreatGameObject(tag);
  // Nothing has been stored yet, so the next request for this tag tries again.
  if (!panel) throw std::runtime_error(Format("There is no panel {0}", uiPathDic(tag)));
  controller->Init(panel);
  p_createControllerDic[tag] = std::move(controller);
}

bool UIBaseController::IsOpen(const Ref<UISubController>& controller) const {
  return std::ranges::find(p_activeControllerList, controller) != p_activeControllerList.end();
}

void UIBaseController::Open(const Ref<UISubController>& controller) {
  if (IsOpen(controller)) return;
  const UILayer layer = controller->layer();
  for (const Ref<UISubController>& other : std::vector(p_activeControllerList)) {
    // Opening a Popup closes the open Popup and leaves Noraml and Overlay panels alone, while
    // opening an Overlay closes nothing.
    if (layer != UILayer::Overlay && other->layer() == layer) CloseController(other);
  }
  // Listed before Enter, so that a close requested from OnEnter finds it.
  p_activeControllerList.push_back(controller);
  controller->SetTransform(GetLayerTransform(layer));
  controller->Enter();
}

void UIBaseController::CloseController(UITag tag) {
  const auto found = p_createControllerDic.find(tag);
  if (found != p_createControllerDic.end()) CloseController(found->second.ref());
}

// Taken by value, because ExitAllController passes the list's own front element, which the erase
// overwrites or removes. Erasing before Exit also makes a repeated close from OnExit do nothing.
void UIBaseController::CloseController(Ref<UISubController> controller) {
  if (std::erase(p_activeControllerList, controller) > 0) controller->Exit();
}

// Runs until the list is empty, so a panel opened by some OnExit is closed as well.
void UIBaseController::ExitAllController() {
  while (!p_activeControllerList.empty()) CloseController(p_activeControllerList.front());
}

void UIBaseController::SendControllerMessage(GlobalConstans::UIMessageContent message) {
  for (const Ref<UISubController>& controller : std::vector(p_activeControllerList)) {
    // An earlier receiver may have closed this one while handling the message.
    if (IsOpen(controller)) controller->AcceptMessage(message);
  }
}

Ref<SceneObject> UIBaseController::GetLayerTransform(UILayer layer) const {
  return p_layerPointArray.at(static_cast<size_t>(layer));
}

void UIBaseController::SetActive(bool active) { object()->SetActive(active); }

void UIBaseController::SetAllLayerAcitve(bool active) {
  for (const UILayer layer : {UILayer::Noraml, UILayer::Overlay, UILayer::Popup}) {
    GetLayerTransform(layer)->SetActive(active);
  }
}

}  // namespace Tarsk
