/*
 * Keeps a stock of projectiles and hands them out through callbacks. The constructor requests the
 * scar, its arrival starts the model load, and the loaded model fills container and serves a
 * waiting request. Projectiles handed out move to `used`, so that ClearAll can still find them.
 */
#include "game/shooting/flight/arrow_manager.h"

#include "game/app/singleton.h"
#include "game/app/util/kiln_utils.h"
#include "game/shooting/effects/arrow_scar.h"
#include "game/shooting/flight/arrow_object.h"

namespace {

constexpr int kRefillCount = 5;
// A level may grant any number of shots.
constexpr int kMostAtOnce = 30;

}  // namespace

Ref<ArrowManager> ArrowManager::getInstance(const ArrowCfg& cfg, int arrowCount) {
  // A manager whose scene has gone has nothing left to hand out.
  if (!_arrowMgr || !_arrowMgr->ArrowGroup) {
    _arrowMgr = MakeOwned<ArrowManager>(cfg, arrowCount);
    ForgetAtReset(&clearInstance);
  }
  return _arrowMgr;
}

void ArrowManager::clearInstance() { _arrowMgr.Reset(); }

// One more than the clamped count is built: 6 shots give 7 projectiles, 50 give 31, and 0 still
// gives 1.
ArrowManager::ArrowManager(ArrowCfg cfg, int arrowCount)
    : totalArrowCount(math::Clamp(arrowCount, 0, kMostAtOnce) + 1),
      mArrowCfg(std::move(cfg)),
      ArrowGroup(SceneObject::Create("ArrowGroup")) {
  // The scar is loaded first because Build attaches a copy of it to each projectile.
  _loader.loadScar(BindWeak(&ArrowManager::ScarLoaded));
}

void ArrowManager::ScarLoaded(Ref<SceneObject> scar) {
  ScarObj = std::move(scar);
  Load();
}

void ArrowManager::Load() {
  _loader.init(mArrowCfg.ResourceName, EquipType::Arrow);
  _loader.LoadAsync(nullptr, BindWeak(&ArrowManager::ArrowLoaded));
}

void ArrowManager::ArrowLoaded(Ref<SceneObject> model) {
  if (!ArrowGroup) return;
  for (int built = 0; built < totalArrowCount; ++built) container.push_back(Build(model));
  preloadDone = true;
  // The request is cleared before its callback runs, so a new request made inside the callback
  // isn't wiped.
  safeCall(std::exchange(getOneArrow, nullptr));
}

Ref<ArrowObject> ArrowManager::Build(const Ref<SceneObject>& model) const {
  const Ref<SceneObject> holder = SceneObject::Create("Arrow", ArrowGroup);
  const Ref<SceneObject> shape = Instantiate(model, holder);
  shape->SetName("ArrowObj");
  const Ref<ArrowObject> arrow = holder->AddComponent<ArrowObject>();
  arrow->Assemble(shape, mArrowCfg);
  if (ScarObj && arrow->m_transHeader) {
    arrow->scar = Instantiate(ScarObj)->GetComponent<ArrowScar>();
    arrow->scar->addParent(arrow);
  }
  holder->SetActive(false);
  return arrow;
}

void ArrowManager::getArrow(Request callback) {
  if (!container.empty()) return safeCall(callback);
  getOneArrow = std::move(callback);
  if (!preloadDone) return;
  // Later batches hold at most 5: a manager that started with 7 builds 5, one that started with 1
  // builds 1.
  totalArrowCount = std::min(totalArrowCount, kRefillCount);
  Load();
}

void ArrowManager::safeCall(const Request& callback) {
  // A batch can arrive with nobody waiting; returning here keeps its first projectile in stock.
  if (!callback) return;
  const Ref<ArrowObject> arrow = container.front();
  container.pop_front();
  used.push_back(arrow);
  arrow->object()->SetActive(true);
  callback(arrow);
}

void ArrowManager::SafeClearAll() {
  used.clear();
  for (const Ref<ArrowObject>& arrow : std::exchange(container, {})) {
    if (arrow) Destroy(arrow->object());
  }
}

void ArrowManager::ClearAll() {
  // SafeClearAll merely forgets what is in `used`, so those projectiles join the stock first to be
  // destroyed with it.
  container.insert(container.end(), used.begin(), used.end());
  SafeClearAll();
}
