#pragma once

#include <deque>
#include <vector>

#include "engine/prelude.h"
#include "game/shooting/equipment/equip_prefab_loader.h"

class ArrowObject;

// Names a projectile's template and its nodes.
struct ArrowCfg {
  int ID = 100;
  std::string ResourceName = "Arrow";
  std::string SkinName = "none";
  std::string HeadNodeName = "bone_jiantou";
  std::string HeadTailName = "tail_jiantou";
  std::string CenterNodeName = "jian";
};

// Builds a battle's projectiles ahead of time and hands them out.
class ArrowManager : public Object {
 public:
  using Request = Action<Ref<ArrowObject>>;

  // The arguments count only when there is no manager yet.
  static Ref<ArrowManager> getInstance(const ArrowCfg& cfg, int arrowCount);
  static void clearInstance();

  ArrowManager(ArrowCfg cfg, int arrowCount);

  // Answers at once, or when more have been built. Of the requests that wait, the latest is served.
  void getArrow(Request callback);

  // Destroys the projectiles in stock; the second also those handed out.
  void SafeClearAll();
  void ClearAll();

 private:
  void ScarLoaded(Ref<SceneObject> scar);
  void Load();
  void ArrowLoaded(Ref<SceneObject> model);
  Ref<ArrowObject> Build(const Ref<SceneObject>& model) const;
  void safeCall(const Request& callback);

  static inline Owned<ArrowManager> _arrowMgr;

  std::deque<Ref<ArrowObject>> container;
  std::vector<Ref<ArrowObject>> used;
  int totalArrowCount = 0;
  ArrowLoader _loader;
  bool preloadDone = false;
  Request getOneArrow;
  ArrowCfg mArrowCfg;
  Ref<SceneObject> ScarObj;
  Ref<SceneObject> ArrowGroup;
};
