/*
 * Plays the star ending of a won level. SettleAniPlay sets the texts and stars and starts the
 * settlement clip, whose events then drive the sounds, the coin count and the star effects. Once
 * the clip's length has passed, a delayed call applies the bonus, waits for its badge and leaves
 * through Continue. OnSettle and Change form a separate ending that shows an ad and a count but
 * does not itself add coins.
 */
#include "game/results/settlement/game_win_settle.h"

#include "engine/render/effects/particle_system.h"
#include "game/app/app.h"
#include "game/app/sound/sound_manager.h"
#include "game/results/widgets/count_up.h"
#include "game/services/ads/ad_manager.h"

REGISTER_COMPONENT(GameWinSettle);

namespace {

constexpr int kObjectsPerStar = 3;
// By the number of stars.
constexpr std::array kCountSeconds = {0.0f, 0.14f, 0.78f, 0.87f};
constexpr float kBulletCountSeconds = 1.5f;
constexpr float kMusicDelay = 1;
constexpr float kLingerSeconds = 0.3f;

}  // namespace

void GameWinSettle::Describe(Type<GameWinSettle>& type) {
  type.Extends<LevelSettlement>()
      .Field("star_1", &GameWinSettle::star_1)
      .Field("star_2", &GameWinSettle::star_2)
      .Field("star_3", &GameWinSettle::star_3)
      .Field("list", &GameWinSettle::list)
      .Field("score", &GameWinSettle::score)
      .Field("currScore", &GameWinSettle::currScore)
      .Field("acquireDollars", &GameWinSettle::acquireDollars)
      .Field("m_residueBullets", &GameWinSettle::m_residueBullets)
      .Field("ani", &GameWinSettle::ani)
      .Method("OnSettleStart", &GameWinSettle::OnSettleStart)
      .Method("OnScoreShow", &GameWinSettle::OnScoreShow)
      .Method("PlayFigureAni", &GameWinSettle::PlayFigureAni)
      .Method("SettleAniEventCopper", &GameWinSettle::SettleAniEventCopper)
      .Method("SettleAniEventSilver", &GameWinSettle::SettleAniEventSilver)
      .Method("SettleAniEventGlod", &GameWinSettle::SettleAniEventGlod);
}

void GameWinSettle::OnCreate() {
  animation = GetComponent<Animation>();
  score->SetText("SCORE");
}

// A phase other than the three named here gives 0, which hides the stars and is still a valid
// index into kCountSeconds.
int GameWinSettle::starCount() const {
  using enum Orv::Data::ShootPhase;
  switch (param_.phase) {
    case Copper:
      return 1;
    case Silver:
      return 2;
    case Gold:
      return 3;
    default:
      return 0;
  }
}

void GameWinSettle::SettleAniPlay(Orv::Data::PlayerShootParam param, Action<> callBack) {
  // A result other than a win goes straight to the callback, before Begin has stored or changed
  // anything.
  if (param.winLose != Orv::Data::WinOrLose::Win) return callBack();
  Begin(std::move(param), std::move(callBack));
  acquireDollars->SetNumber(0);
  currScore->SetNumber(param_.score);
  Instantiate(fx, object());
  ::PlaySound("SE_RESULT_WIN");
  Tween::DelayedCall(object(), kMusicDelay, [] {
    Orv::Sound::SoundManager::Instance().PlayBGM(Tarsk::GlobalConstans::BGM_LOBBY);
  });

  const int stars = starCount();
  star_1->SetActive(stars >= 1);
  star_2->SetActive(stars >= 2);
  star_3->SetActive(stars >= 3);
  // With 2 stars, entries 0 to 5 show and the rest are hidden.
  for (int i = 0; i < std::ssize(list); ++i) list[i]->SetActive(i < stars * kObjectsPerStar);

  animation->Restart();
  // OnDouble answers 0 without a bonus, so the panel then lingers just 0.3 seconds before it
  // leaves.
  Tween::DelayedCall(object(), animation->Length(), Bind([this] {
                       const float badgeSeconds = OnDouble(param_.goldItemRate);
                       Tween::DelayedCall(object(), badgeSeconds + kLingerSeconds,
                                          Bind([this] { Continue(); }));
                     }));
}

void GameWinSettle::OnSettleStart() { ::PlaySound("SE_SETTLE_START"); }

void GameWinSettle::OnScoreShow() { ::PlaySound("SE_SCORE_SHOW"); }

void GameWinSettle::PlayFigureAni() {
  OnScoreShow();
  // Banked before the count starts, so the payment does not depend on the count finishing. The
  // flag in BankCoins keeps the later call from Continue from paying again.
  BankCoins();
  // More stars take longer to count: one star runs for 0.14 seconds, three for 0.87.
  CountUp(acquireDollars, 0, dollar, kCountSeconds[starCount()]);
  if (param_.residueBullets > 0) CountBulletsDown();
}

void GameWinSettle::CountBulletsDown() {
  const auto show = [this](float left) {
    m_residueBullets->Child(0)->GetComponent<Text>()->SetText(Format("x{0}", math::ToInt(left)));
  };
  m_residueBullets->SetActive(true);
  // Puts the full number up at once, so the label does not wait for the tween's first step.
  show(param_.residueBullets);
  Tween::Value(param_.residueBullets, 0, kBulletCountSeconds, Bind(show));
}

void GameWinSettle::LightStar(int number, const Ref<SceneObject>& slot) {
  // Events for stars that were not earned end here: with two stars, the third event brings no
  // animation, sparks or sound.
  if (number > starCount()) return;
  ani->Restart();
  // A slot without a particle system still gets the animation and the sound.
  if (const auto sparks = slot->ComponentInChildren<ParticleSystem>()) sparks->Play();
  ::PlaySound("SE_STAR");
}

void GameWinSettle::OnSettle(Action<> callBack) {
  constexpr float kButtonBackSeconds = 2;
  // This timer starts before the ad is asked for and runs independently of the ad's callback.
  CallAfter(kButtonBackSeconds, Bind([this] { mButton->object()->SetActive(true); }));
  pellam::AdManager::instance->TryPlayInterstitialAd(Bind([this, callBack] {
                                                       if (mButton)
                                                         mButton->object()->SetActive(false);
                                                       callBack();
                                                     }),
                                                     pellam::InterstitialAdType::LEVEL_END);
}

Task GameWinSettle::Change(int vaule, Action<> callBack) {
  constexpr int kSteps = 5;
  for (int step = 1; step <= kSteps; ++step) {
    // Integer division sets the step: 250 goes 25, 50, 75, 100, 125 and then jumps to 250, while
    // an amount below 10 stays at 0 until the end.
    acquireDollars->SetNumber(vaule / 10 * step);
    co_await Seconds(0.1f);
  }
  acquireDollars->SetNumber(vaule);
  // Leaves the final amount on screen for half a second before the caller goes on.
  Tween::DelayedCall(object(), 0.5f, callBack);
}
