#include "game/data/profile/player.h"

#include "engine/system/save_queue.h"
#include "game/app/device/device_info.h"
#include "game/app/singleton.h"
#include "game/data/local/player_proxy.h"
#include "game/data/save/entries.h"
#include "game/data/save/save_format.h"
#include "game/data/util/damaged_file.h"

namespace pellam {

namespace {

constexpr int kStartingStamina = 5;

}  // namespace

Player& Player::instance() { return Singleton<Player>::Instance(); }

Player::Player() : Player(DeviceInfo::PersistRootPath() / "player.bin") {}

Player::Player(std::filesystem::path persistFile)
    : _persistFile(std::move(persistFile)), _info(std::make_unique<data::PlayerInfo>()) {
  LoadInfo();
}

Player::~Player() = default;

void Player::LoadInfo() {
  if (!ReadSave()) StartAfresh();
}

bool Player::ReadSave() {
  const engine::FileContent file = engine::SaveQueue::Read(_persistFile);
  if (file.missing()) return false;
  if (file && data::ParseSave(file.bytes, *_info)) return true;
  readOnly = !SetDamagedFileAside(_persistFile, file ? "it is not a saved profile" : file.error);
  return false;
}

// The starting weapons are not reported to the tasks, which would ask for this unfinished profile.
void Player::StartAfresh() {
  _info->Clear();
  _info->set_hp(kStartingStamina);
  _info->set_shotgunrangeratio(1);
  _info->set_firstlogin(true);
  SetValue(_info->mutable_weaponsinuse(), WeaponTypeId::kRifle, kStarterRifle);
  SetValue(_info->mutable_weaponsinuse(), WeaponTypeId::kShotgun, kStarterShotgun);
  for (const auto& inUse : _info->weaponsinuse()) {
    SetValue(_info->mutable_weapons(), inUse.value(), data::Own);
  }
  SaveInfo();
}

void Player::SaveInfo() {
  if (!readOnly) engine::SaveQueue::Write(_persistFile, _info->SerializeAsString());
}

Orv::Data::PlayerProxy& Player::playerProxy() { return Orv::Data::PlayerProxy::instance(); }

Orv::Sound::MuteType Player::MuteType() const {
  return Orv::Sound::MuteTypeCls::FromStored(playerProxy().MuteType());
}

void Player::SetMuteType(Orv::Sound::MuteType mute) {
  playerProxy().SetMuteType(static_cast<int16_t>(mute));
}

std::vector<int> Player::guideLVs() const {
  return {_info->guidelvs().begin(), _info->guidelvs().end()};
}

void Player::SetGuideInfo(int level) {
  _info->add_guidelvs(level);
  SaveInfo();
}

void Player::SetGuideState(Guide state) {
  _info->set_guide(static_cast<data::Guide>(state));
  SaveInfo();
}

void Player::SetGuid(int guideType, bool needed) {
  SetValue(_info->mutable_guidedic(), guideType, needed);
  SaveInfo();
}

}  // namespace pellam
