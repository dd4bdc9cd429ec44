#pragma once

#include "engine/prelude.h"

// A slot that fills itself with a small pooled template while it is shown.
class AutoLoadMiniPrefab : public Component {
 public:
  enum class MiniPrefabType { Multiple, Power, Button, GoldBuffer };

  static void Describe(Type<AutoLoadMiniPrefab>& type);

  void SetData(std::vector<std::string> paramList);

 protected:
  // Shows the data on the slot's present content.
  virtual void VoluationData(const SceneObject& content,
                             const std::vector<std::string>& paramList) {}

 private:
  void OnEnable() override;
  void OnDisable() override;

  static std::string GetPrefabLoadPath(MiniPrefabType kind);
  static Ref<SceneObject> GetPrefab(MiniPrefabType kind);
  void DestroyPrefab();
  void SetObjectData();

  MiniPrefabType miniPrefabType = MiniPrefabType::Multiple;

  Ref<SceneObject> instance;
  TimerHandle returning;
  std::vector<std::string> s_paramList;
};

// A slot whose content shows the first datum as its text.
class AutoLoadMiniPrefabText : public AutoLoadMiniPrefab {
  void VoluationData(const SceneObject& content,
                     const std::vector<std::string>& paramList) override;
};
