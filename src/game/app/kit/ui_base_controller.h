#pragma once

#include <array>

#include "game/app/kit/ui_sub_controller.h"
#include "game/app/singleton.h"

namespace Tarsk {

// The root of the battle's panels. It owns their controllers and four layers, of which only Overlay
// can show several panels at once. The panels come from the scene's ObjectPool.
class UIBaseController : public SingleClass<UIBaseController> {
 public:
  template <std::derived_from<UISubController> T>
  Ref<T> OpenControllerr(GlobalConstans::UITag tag) {
    const Ref<T> controller = CreatController<T>(tag);
    Open(controller);
    return controller;
  }

  template <std::derived_from<UISubController> T>
  Ref<T> CreatController(GlobalConstans::UITag tag) {
    if (!p_createControllerDic.contains(tag)) Adopt(tag, MakeOwned<T>());
    return p_createControllerDic.at(tag).ref().template As<T>();
  }

  void CloseController(GlobalConstans::UITag tag);
  void CloseController(Ref<UISubController> controller);
  void ExitAllController();
  void SendControllerMessage(GlobalConstans::UIMessageContent message);

  Ref<SceneObject> GetLayerTransform(UILayer layer) const;
  void SetActive(bool active);
  // Every layer but Tip.
  void SetAllLayerAcitve(bool active);

 protected:
  virtual Ref<SceneObject> CreatGameObject(GlobalConstans::UITag tag);

 private:
  void OnAwake() override;
  void Update() override;
  void OnDestroy() override;
  void CreatLayerPoint();
  void Adopt(GlobalConstans::UITag tag, Owned<UISubController> controller);
  void Open(const Ref<UISubController>& controller);
  bool IsOpen(const Ref<UISubController>& controller) const;

  std::vector<Ref<UISubController>> p_activeControllerList;
  std::map<GlobalConstans::UITag, Owned<UISubController>> p_createControllerDic;
  std::array<Ref<SceneObject>, 4> p_layerPointArray;
};

}  // namespace Tarsk

// The root that the game's battles use.
class UIMainController : public Tarsk::UIBaseController {};
