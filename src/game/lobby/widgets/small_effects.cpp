// Components that only templates and clips name.

#include "engine/render/camera.h"
#include "game/app/app.h"
#include "game/app/sound/sound_manager.h"

// Turns its object about its own axes, in degrees a second.
class AutoRotate : public Component {
 public:
  static void Describe(Type<AutoRotate>& type) {
    type.Field("angleSpeed", &AutoRotate::angleSpeed);
  }

 private:
  void Update() override { object()->Rotate(angleSpeed * Time::delta()); }

  Vec3 angleSpeed;
};

// Lets a clip's events play sounds.
class AniamtionAudioEvent : public Component {
 public:
  static void Describe(Type<AniamtionAudioEvent>& type) {
    type.Method("PlaySound", &AniamtionAudioEvent::PlaySound);
  }

 private:
  void PlaySound(const std::string& sound) { ::PlaySound(sound); }
};

// Lets buttons play sounds and the lobby's music.
class AudioPlayer : public Component {
 public:
  static void Describe(Type<AudioPlayer>& type) {
    type.Method("PlaySoundfxOnce", &AudioPlayer::PlaySoundfxOnce)
        .Method("PlaySoundfxLoop", &AudioPlayer::PlaySoundfxLoop)
        .Method("PlayBGM", &AudioPlayer::PlayBGM);
  }

 private:
  void PlaySoundfxOnce(const std::string& name) { PlaySound(name); }
  void PlaySoundfxLoop(const std::string& name) { LoopSound(name); }
  void PlayBGM() { Orv::Sound::SoundManager::Instance().PlayBGM("BGM_LOBBY"); }
};

// Puts the plane that a burst of coins bounces on down on the ground.
class GoldExplodController : public Component {
 public:
  static void Describe(Type<GoldExplodController>& type) {
    type.Field("goldCollison", &GoldExplodController::goldCollison);
  }

 private:
  void OnCreate() override { mPos = goldCollison->position(); }
  void Start() override { goldCollison->SetPosition({mPos.x, 0, mPos.z}); }

  Ref<SceneObject> goldCollison;
  Vec3 mPos;
};

// Marks the coin prompt's object.
class GoldPromptAnimation : public Component {};

namespace ShaderControl {

// Passes its camera's picture through a filter that keeps only the named colour channels.
class Effect : public Component {
 public:
  static void Describe(Type<Effect>& type) { type.Field("keywords", &Effect::keywords); }

 private:
  void Start() override {
    const Asset<Material> mat = Material::Named("ChromaScreen")->Copy();
    mat->SetKeywords(keywords);
    GetComponent<Camera>()->imageEffect = mat;
  }

  std::vector<std::string> keywords = {"ENABLE_RED_CHANNEL", "ENABLE_GREEN_CHANNEL",
                                       "ENABLE_BLUE_CHANNEL"};
};

}  // namespace ShaderControl

REGISTER_COMPONENT(AutoRotate);
REGISTER_COMPONENT(AniamtionAudioEvent);
REGISTER_COMPONENT(AudioPlayer);
REGISTER_COMPONENT(GoldExplodController);
REGISTER_COMPONENT(GoldPromptAnimation);
REGISTER_COMPONENT(ShaderControl::Effect);
