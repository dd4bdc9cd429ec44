/*
 * Runs a guide speech from the entrance to the callback that ends it. OnInit stores the battle and
 * the callback and turns dragging off; FixedUpdate waits for the entrance clip, then types the
 * words, and FinishTyping reveals the close button. OnClose either completes at once or first lets
 * the heart fly, and both ways end in OnComplete. Two small components beside the panel animate
 * the character and a separate hint.
 */
#include "game/lobby/guide/ui_guide_panel.h"

#include "engine/anim/animator.h"
#include "engine/system/device.h"
#include "engine/tween/tween.h"
#include "game/app/app.h"
#include "game/app/input/drag_processor.h"
#include "game/app/util/utils.h"
#include "game/battle/flow/shoot_mediator.h"
#include "game/battle/state/player_info.h"
#include "game/battle/view/shoot_view.h"
#include "game/data/profile/player.h"
#include "game/lobby/ui_manager.h"

using Orv::Util::DragProcessor;

namespace {

constexpr int kWelcome = 1;
constexpr int kBeforeFirstShot = 2;
constexpr int kWithHeart = 3;
constexpr int kFirstWordsText = 10000;
// The words of the template, in the player's language.
constexpr int kWordsText = 42101;
constexpr float kHeartPopScale = 1.3f;
constexpr float kHeartFlightSeconds = 0.5f;
constexpr char kEntranceClip[] = "Guide_Animation";
constexpr char kTypingSound[] = "SE_TYPEWRITEING";

// The first characters of a UTF-8 text.
std::string_view Leading(std::string_view text, int characters) {
  size_t end = 0;
  for (; end < text.size(); ++end) {
    // Bytes of the form 10xxxxxx continue a character and are not counted, so a cut never splits
    // one. For the bytes C3 A9 21 and one character, C3 uses up the count, A9 is passed over, and
    // 21 stops the loop at a length of 2.
    const bool startsCharacter = (static_cast<unsigned char>(text[end]) & 0xC0) != 0x80;
    if (startsCharacter && characters-- == 0) break;
  }
  return text.substr(0, end);
}

// The middle of the last line's right end, in the label's own space.
Vec2 EndOfText(Text& label) {
  const Rect area = label.object()->rect();
  // Lines are broken in units of the font size, so the width is divided by it here and a line's
  // width is multiplied by it below.
  const auto lines =
      ShapedText(label.text(), label.font, label.size).Break(area.width / label.size);
  const Vec2 last(lines.empty() ? 0 : lines.back().width * label.size,
                  label.size * label.lineSpacing);
  const Vec2 slack = area.size() - Vec2(last.x, label.preferredHeight());
  // The alignment decides how much of the free space lies before the text. In an area 200 wide
  // with a last line of 80, a fraction of 0.5 puts 60 before it, so the line ends at 140. Half a
  // line height then leads from the bottom of the text to the middle of its last line.
  return area.min() + slack * FractionOf(label.align) + Vec2(last.x, last.y / 2);
}

}  // namespace

// Makes the guide's character act out one of its three speeches.
class GuideModelCtrl : public Component {
 public:
  static void Describe(Type<GuideModelCtrl>& type) { type.Field("mAni", &GuideModelCtrl::mAni); }

  void SetModelState(int order) {
    // Other orders are ignored and leave the character as it is; order 2 fires "Guide_2".
    if (order >= kWelcome && order <= kWithHeart) mAni->SetTrigger(Format("Guide_{0}", order));
  }

 private:
  Ref<Animator> mAni;
};

// A small hint that plays in, and then offers its close button.
class NewGuidance : public Component {
 public:
  static void Describe(Type<NewGuidance>& type) {
    type.Field("btnClose", &NewGuidance::btnClose).Method("PlayAni", &NewGuidance::PlayAni);
  }

 private:
  static constexpr float kButtonSeconds = 0.2f;

  void Start() override { btnClose->onClick.Add(Bind(&NewGuidance::Close)); }
  void Close() { Destroy(object()); }

  void PlayAni() {
    const Ref<Animation> ani = GetComponent<Animation>();
    ani->Play("GuideStart");
    // The button grows and the second clip starts only when the first has played to its end.
    CallAfter(ani->Length("GuideStart"), Bind([this, ani] {
                Tween::Scale(btnClose->object(), 1, kButtonSeconds);
                ani->Play("GuideAnimation");
              }));
  }

  Ref<Button> btnClose;
};

REGISTER_COMPONENT(UIGuidePanel);
REGISTER_COMPONENT(GuideModelCtrl);
REGISTER_COMPONENT(NewGuidance);

void UIGuidePanel::Describe(Type<UIGuidePanel>& type) {
  using Self = UIGuidePanel;
  type.Field("words", &Self::words)
      .Field("MWords", &Self::MWords)
      .Field("btnClose", &Self::btnClose)
      .Field("goFingerGuide", &Self::goFingerGuide)
      .Field("Speed", &Self::Speed)
      .Field("heart", &Self::heart)
      .Field("heartImg", &Self::heartImg)
      .Field("heartSprite", &Self::heartSprite)
      .Field("targetSprite", &Self::targetSprite)
      .Field("mAni", &Self::mAni)
      .Field("stage", &Self::stage)
      .Method("AnimationEvent", &Self::AnimationEvent);
}

void UIGuidePanel::OnCreate() {
  heart->SetActive(false);
  heartImg->SetSprite(UIManager::isNewCrownSettle ? targetSprite : heartSprite);
  words->SetText("");
  btnClose->object()->SetActive(false);
  btnClose->onClick.Add(Bind(&UIGuidePanel::OnClose));
}

void UIGuidePanel::OnInit(int order, Ref<ShootView> battleView, Action<> callback) {
  DragProcessor::IsActivated = false;
  wordOrder = order;
  MWords = Global::GetLanguage(kWordsText, MWords);
  view = std::move(battleView);
  done = std::move(callback);
  go = CreateObject("Prefabs/Obstacle/Woman_Warrior 1", stage);
  if (const auto model = go ? go->GetComponent<GuideModelCtrl>() : nullptr)
    model->SetModelState(order);
}

// Orders 1 to 3 select texts 10000 to 10002, and others keep the present words. OnInit also sets
// MWords, so a call made before it would be overwritten.
void UIGuidePanel::SetWordsContent(int order) {
  if (order >= kWelcome && order <= kWithHeart)
    MWords = Orv::Util::Utils::GetLanguage(kFirstWordsText + order - kWelcome);
}

void UIGuidePanel::Start() {
  delayTime = mAni->Length(kEntranceClip);
  mAni->Play(kEntranceClip);
}

bool UIGuidePanel::IsArabic() { return Device::language() == Language::Arabic; }

void UIGuidePanel::FixedUpdate() {
  if (isFinish) return;
  // Joined letters would change their shapes while they were being typed.
  if (IsArabic()) return FinishTyping();
  delayTime -= Time::delta();
  if (delayTime <= 0) TypeOn();
}

void UIGuidePanel::TypeOn() {
  // Typing ends on the tick after the full text appeared, and at once if there are no words.
  if (words->text() == MWords) return FinishTyping();
  if (!std::exchange(playSound, true)) LoopSound(kTypingSound);
  // The whole text is cut anew each time from the time elapsed: 0.5 seconds at a speed of 20 give
  // 10 characters.
  words->SetText(std::string(Leading(MWords, math::ToInt(Timer * Speed))));
  Timer += Time::delta();
}

void UIGuidePanel::OnDisable() {
  // Stops the looping sound if the panel is disabled in the middle of typing. The flag keeps it
  // from being stopped again after FinishTyping.
  if (std::exchange(playSound, false)) StopSound(kTypingSound);
}

void UIGuidePanel::FinishTyping() {
  isFinish = true;
  if (std::exchange(playSound, false)) StopSound(kTypingSound);
  // The full text must be in place before the heart is positioned, since EndOfText measures the
  // label.
  words->SetText(MWords);
  if (wordOrder == kWithHeart) {
    const Vec3 end = words->object()->PointToWorld(Vec3(EndOfText(*words), 0));
    // Moves the heart along its own right by half its scaled width, so that it stands beside the
    // text and does not cover it.
    heart->SetPosition(end + heart->right() * (heart->size().x * heart->worldScale().x / 2));
    heart->SetActive(true);
  }
  goFingerGuide->SetActive(true);
  btnClose->object()->SetActive(true);
}

void UIGuidePanel::AnimationEvent(const std::string& sound) { PlaySound(sound); }

void UIGuidePanel::OnClose() {
  PlaySound("UI_BUTTON");
  btnClose->object()->SetActive(false);
  // Without a battle the guide still completes and gives dragging back, so the player is not left
  // stuck.
  if (!view || !view->mMediator) {
    DragProcessor::IsActivated = true;
    OnComplete();
    return Log::Error("guide exist error=UIGuidePanel:OnClose there is no battle");
  }

  // On the first level another guide follows the welcome.
  const int level = view->mMediator->CurPlayer->choosenFieldID;
  // On level 1 only the guide before the first shot records progress and gives dragging back;
  // after the welcome it stays off. On other levels each guide does both.
  if (level != 1 || wordOrder == kBeforeFirstShot) {
    Profile().SetGuideInfo(level);
    DragProcessor::IsActivated = true;
  }
  if (level != 1 && wordOrder == kWithHeart && view->heartPos) {
    PopHeart();
  } else {
    OnComplete();
  }
}

void UIGuidePanel::PopHeart() {
  PlaySound("SE_RESULT_TROPHY");
  // The heart grows from nothing to 1.3 times its size in 0.3 seconds, rests for 0.2 and then
  // flies for 0.5 before LandHeart takes over.
  Sequence()
      .Then(Tween::Scale(heart, kHeartPopScale, 0.3f).From(Vec3()))
      .Wait(0.2f)
      .Call(Bind([this] {
        view->DoFlyHeartAni(heart, view->heartPos, kHeartFlightSeconds,
                            BindWeak(&UIGuidePanel::LandHeart));
      }))
      .EndWith(object());
}

void UIGuidePanel::LandHeart() {
  PlaySound("SE_BINGOBOARD");
  Tween::Scale(heart, 1, 0.2f).OnComplete(Bind([this] {
    Destroy(heart);
    OnComplete();
  }));
}

void UIGuidePanel::OnComplete() {
  OnCloseGuidePanel();
  object()->SetActive(false);
  Destroy(go);
  // The callback comes last, when the panel is hidden and the character is destroyed, so whatever
  // it opens does not overlap this guide.
  done();
}
