/*
 * Supplies the component that tests use to watch the order of hooks and to fill fields from
 * templates. Its diary is static, so all probes write into one sequence, and reading it through
 * TakeDiary also empties it.
 */
#pragma once

#include "engine/prelude.h"

// Writes each of its hooks into a shared diary.
class Probe : public Component {
 public:
  static void Describe(Type<Probe>& type) {
    type.Field("other", &Probe::other)
        .Field("objects", &Probe::objects)
        .Field("number", &Probe::number)
        .Method("SetNumber", &Probe::SetNumber);
  }

  static std::string TakeDiary() { return Join(std::exchange(diary, {}), " "); }
  static inline std::vector<std::string> diary;

  void SetNumber(int value) { number = value; }

  Ref<Probe> other;
  std::vector<Ref<SceneObject>> objects;
  int number = 0;

 private:
  // The number tells probes apart, as in "create1", and is read at the moment of the hook, so a
  // later change shows in later entries.
  void Note(std::string_view hook) { diary.push_back(Format("{0}{1}", hook, number)); }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void Update() override { Note("update"); }
  void LateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
};
