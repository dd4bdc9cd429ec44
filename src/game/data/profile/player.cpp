#include "game/data/profile/player.h"

#include "engine/system/digest_seal.h"
#include "engine/system/save_queue.h"
#include "game/app/device/device_info.h"
#include "game/app/singleton.h"
#include "game/data/local/data_core.h"
#include "game/data/local/player_proxy.h"
#include "game/data/save/entries.h"
#include "game/data/save/save_format.h"

namespace pellam {

namespace {

constexpr int kStartingStamina = 5;
// The field that holds the file's digest, after all the others; see PlayerInfo.proto.
constexpr int kDigestField = 89;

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

// An empty file is no profile: nothing that the game saves is ever empty. A file cut short where a
// field ends still reads, as a save from before the digests would, but has lost its digest: only
// such an old save may lack one, and then its previous version lacks one too.
bool Player::ReadSave() {
  bool parsed = false;
  const bool digestExpected =
      engine::seal::OpenMessage(Files::Read(Files::PreviousOf(_persistFile)).bytes, kDigestField)
          .sealed;
  const auto loaded = engine::SaveQueue::Load(
      _persistFile,
      [&](std::string_view bytes) -> std::optional<std::string> {
        if (bytes.empty()) return "it is empty";
        const engine::seal::Opened opened = engine::seal::OpenMessage(bytes, kDigestField);
        if (opened.damage) return opened.damage;
        if (!opened.sealed && digestExpected) return "it has lost its digest";
        if (!data::ParseSave(opened.bytes, *_info)) return "it is not a saved profile";
        parsed = true;
        return std::nullopt;
      },
      [](std::string_view bytes) { return engine::seal::ResealMessage(bytes, kDigestField); });
  if (loaded == engine::SaveQueue::Loaded::Lost) {
    engine::Log::Error("{0} is lost, with its previous version; the profile starts afresh",
                       _persistFile.filename());
  }
  return parsed;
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

// What a won battle pays lands in the same change as the level that it was won on, so that a kill
// keeps both or neither.
void Player::SaveInfo() {
  if (changing > 0) {
    changed = true;
    return;
  }
  if (Singleton<Orv::Data::DataCore>::HasInstance()) playerProxy().StoreWin();
  engine::SaveQueue::Write(_persistFile,
                           engine::seal::SealMessage(_info->SerializeAsString(), kDigestField));
}

void Player::EndChange() {
  if (--changing == 0 && std::exchange(changed, false)) SaveInfo();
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
