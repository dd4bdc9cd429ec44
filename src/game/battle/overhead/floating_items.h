#pragma once

#include <map>

#include "engine/anim/animation.h"
#include "engine/prelude.h"
#include "engine/ui/ui.h"
#include "game/app/singleton.h"
#include "game/data/util/currency.h"

// A word that stays over a point of the world while its clip plays, and then drifts up.
class FloatingItem : public Component {
 public:
  static void Describe(Type<FloatingItem>& type);

 protected:
  void Float(std::string clip, Vec3 point, Action<> done);

  Ref<Animation> ani;

 private:
  Task Follow(std::string clip, Vec3 point, Action<> done);
};

// The word over a shot that has hit several targets. It hides when it is over.
class ComboItem : public FloatingItem {
 public:
  void PalyFloatAni(Vec3 mHitPos);
};

// The pay of one hit in a timed level.
class TextItem : public FloatingItem {
 public:
  static void Describe(Type<TextItem>& type);

  void SetItemInfo(const Currency& currency);
  void PalyFloatAni(int currencyType, Vec3 hitPos);

 private:
  Ref<Image> currencyImg;
  Ref<Text> currencyVaule;
  Asset<Sprite> dollar;
  Asset<Sprite> diamond;
};

// Keeps the idle TextItems of a battle by their currency.
class ObjectPool : public Singleton<ObjectPool> {
 public:
  static ObjectPool& GetInstance() { return Instance(); }

  // An idle item, or else a copy of "UnPack/" + objName; none without that template.
  Ref<SceneObject> GetObj(int type, const std::string& objName);
  void RecycleObj(int type, const Ref<TextItem>& item);
  void OnClear() { pool.clear(); }

 private:
  std::map<int, std::vector<Ref<TextItem>>> pool;
};
