#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/prelude.h"
#include "engine/render/draw_list.h"
#include "engine/ui/slider.h"

// The remaining components of the test scenes. No menu of the game reaches them.
namespace devtools {

// Switches between the test scenes "Empty" and "Basic". Its buttons are described methods.
class JumpTest : public Component {
 public:
  static void Describe(Type<JumpTest>& type);

  void Next();
  void Pre();

  std::string cur;
};

// A paged scroll bar with five pages that glides to the nearest page when it is let go.
class Test : public Component {
 public:
  static void Describe(Type<Test>& type);

  static constexpr float SMOOTH_TIME = 0.2f;
  static constexpr float MOVE_SPEED = 1;

  // The page that a released bar glides to.
  static float NearestPage(float value);

  void OnPointerDown();
  void OnPointerUp();
  // Pages 1 to 5; any other value is logged as an error and keeps the target.
  void OnButtonClick(int value);

  Ref<Slider> m_Scrollbar;
  Ref<SceneObject> m_ScrollRect;

 private:
  void Update() override;

  float mTargetValue = 0;
  bool mNeedMove = false;
  float mMoveSpeed = 0;
};

// Red lines through points given in screen pixels, drawn on the main camera's near plane.
class GLDrawLines : public Component {
 public:
  static void Describe(Type<GLDrawLines>& type);

  void addPoint(Vec2 point);
  // Clears both lists three seconds from now.
  void clearPoint();
  void delayClean();
  // One thin red strip of two triangles for each pair of neighbours; nothing for fewer than two
  // points. Gives the number of segments drawn.
  int DrawConnectingLines(const std::vector<Vec3>& list, DrawList& drawList) const;

  const std::vector<Vec3>& worldPoints() const { return points; }
  const std::vector<Vec2>& screenPoints() const { return gizmosPoints; }

  static void Submit(DrawList& drawList);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  BatchStyle lineMat;
  std::vector<Vec3> points;
  // Kept in screen pixels, as given.
  std::vector<Vec2> gizmosPoints;
};

// Removes itself the moment it is created.
class TestDrawGizmos : public Component {
 public:
  static void Describe(Type<TestDrawGizmos>& type);

 private:
  void OnCreate() override;
};

// A record with nothing in it yet; its text form is "{}".
struct PlayerData {
  // An empty record when the text cannot be read.
  static PlayerData ParseFrom(const std::string& text);
  std::string ToString() const;

  void Fields(auto& /*field*/) {}
};

class AwardRoomManager : public Component {
 public:
  static void Describe(Type<AwardRoomManager>& type);
};

class MirrorReflection : public Component {
 public:
  static void Describe(Type<MirrorReflection>& type);
};

}  // namespace devtools
