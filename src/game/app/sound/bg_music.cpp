/*
 * Reacts to two game-state events by starting or stopping what plays on the music channel. A level
 * change picks lobby music or a map's ambience, and a mute change stops the channel or starts the
 * music again. Both ignore an event whose payload is of another type.
 */
#include "game/app/sound/bg_music.h"

#include "game/app/global_constans.h"
#include "game/app/scene_name.h"
#include "game/app/sound/sound_manager.h"
#include "game/data/local/player_proxy.h"

using namespace Orv::FSM;
using namespace Orv::Sound;
using namespace Tarsk::GlobalConstans;

namespace {

constexpr std::pair<std::string_view, std::string_view> kAmbiences[] = {
    {SceneName::Bake_Canyon, Amb_Canyon},    {SceneName::Bake_Pool_Scene, Amb_Forestmap},
    {SceneName::Bake_Jungle, Amb_Forestmap}, {SceneName::Bake_Forestmap02, Amb_Forestmap},
    {SceneName::Bake_Icemap, Amb_Icemap},    {SceneName::Bake_Grassmap, Amb_Grassmap},
};

}  // namespace

REGISTER_COMPONENT(BGMusic);

void BGMusic::OnLevelChanged(const StateParam<GameState>& param) {
  const auto* change = std::get_if<LevelChanged>(&param.obj);
  if (!change) return;
  const std::string& target = change->targetLevel;

  if (target == SceneName::GameScene || target == SceneName::RecScene) {
    freeStage();
    // After a graded battle the result screen has the stage to itself.
    using Orv::Data::ShootPhase;
    // Reading also clears the phase, so a grade silences one arrival only: the next entry to the
    // lobby finds None and plays. The results scene clears it as well but plays in either case.
    const ShootPhase grade =
        std::exchange(Orv::Data::PlayerProxy::instance().forBGPhase, ShootPhase::None);
    if (grade == ShootPhase::None || target == SceneName::RecScene)
      SoundManager::Instance().PlayBGM(BGM_LOBBY);
  }
  // A map without an entry, such as Bake_Garage, leaves the channel as it is.
  for (const auto& [scene, ambience] : kAmbiences) {
    if (scene == target) SoundManager::Instance().PlayBGM(ambience);
  }
}

void BGMusic::OnMuteChanged(const StateParam<GameState>& param) {
  const auto* flags = std::get_if<int16_t>(&param.obj);
  if (!flags) return;
  SoundManager& sound = SoundManager::Instance();
  const std::string& scene = GamePlayFSM::Instance().CurScene();

  // BG (1) and ALL (3) both contain the music bit and stop it; SoundEff (2) does not. PlayBGM
  // checks the saved setting itself, so that must be updated before this event for the music to
  // start.
  if (MuteTypeCls::check(MuteTypeCls::FromStored(*flags), MuteType::BG)) {
    sound.Stop(SoundManager::kMusicChannel);
  } else if (scene == SceneName::GameScene || scene == SceneName::SplashScene) {
    sound.PlayBGM(BGM_LOBBY);
  } else if (scene == SceneName::Bake_Military2) {
    sound.PlayBGM(AMB_DESERT);
  }
}
