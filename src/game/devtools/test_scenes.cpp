/*
 * Holds small components for trying things out: a scene switcher, a paged scroll bar, a line
 * drawer and some that do little or nothing. The scroll bar's handlers only choose a target and
 * raise a flag; Update then moves the bar a little each frame until it arrives. Enabled line
 * drawers keep themselves in one shared list, and the registered draw source walks that list so
 * that each adds its strips to the frame.
 */
#include "game/devtools/test_scenes.h"

#include <algorithm>
#include <array>

#include "engine/core/scenes.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/system/json.h"
#include "engine/tween/tween.h"

namespace devtools {

REGISTER_COMPONENT(JumpTest);
REGISTER_COMPONENT(Test);
REGISTER_COMPONENT(GLDrawLines);
REGISTER_COMPONENT(TestDrawGizmos);
REGISTER_COMPONENT(AwardRoomManager);
REGISTER_COMPONENT(MirrorReflection);
REGISTER_DRAW_SOURCE(GLDrawLines::Submit);

namespace {

// The line tools that are switched on, for the draw source.
std::vector<GLDrawLines*>& LineTools() {
  // Built on the first call, so it is ready whichever tool is enabled first. It holds plain
  // pointers and owns nothing, so a tool has to take itself out in OnDisable.
  static std::vector<GLDrawLines*> tools;
  return tools;
}

}  // namespace

void JumpTest::Describe(Type<JumpTest>& type) {
  type.Field("cur", &JumpTest::cur).Method("Next", &JumpTest::Next).Method("Pre", &JumpTest::Pre);
}

void JumpTest::Next() {
  cur = "Empty";
  Scenes::LoadAsync(cur);
}

void JumpTest::Pre() {
  cur = "Basic";
  Scenes::LoadAsync(cur);
}

void Test::Describe(Type<Test>& type) {
  type.Field("m_Scrollbar", &Test::m_Scrollbar)
      .Field("m_ScrollRect", &Test::m_ScrollRect)
      .Method("OnPointerDown", &Test::OnPointerDown)
      .Method("OnPointerUp", &Test::OnPointerUp)
      .Method("OnButtonClick", &Test::OnButtonClick);
}

float Test::NearestPage(float value) {
  // Each page claims the values up to halfway to the next one, the halfway point included. 0.3 is
  // above 0.125 but not above 0.375, so it gives 0.25; anything above 0.875 falls through to the
  // last page.
  for (const float page : {0.0f, 0.25f, 0.5f, 0.75f}) {
    if (value <= page + 0.125f) return page;
  }
  return 1;
}

// Stops a glide under way, so that Update does not pull against the finger.
void Test::OnPointerDown() { mNeedMove = false; }

void Test::OnPointerUp() {
  if (!m_Scrollbar) return;
  mTargetValue = NearestPage(m_Scrollbar->value());
  // Drops the speed left from an earlier glide, so this one starts from rest.
  mMoveSpeed = 0;
  mNeedMove = true;
}

void Test::OnButtonClick(int value) {
  static constexpr std::array kPages{0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
  // Pages count from 1 and the array from 0, so 2 gives 0.25 and 5 gives 1.
  if (value >= 1 && value <= 5) {
    mTargetValue = kPages[value - 1];
  } else {
    Log::Error("!!!!!");
  }
  mNeedMove = true;
}

void Test::Update() {
  if (!mNeedMove || !m_Scrollbar) return;
  const float value = m_Scrollbar->value();
  // Smoothing only creeps towards its target, so the last hundredth is jumped; without this the
  // bar would go on being moved every frame.
  if (math::Abs(value - mTargetValue) < 0.01f) {
    m_Scrollbar->SetValue(mTargetValue);
    mNeedMove = false;
    return;
  }
  m_Scrollbar->SetValue(
      math::SmoothDamp(value, mTargetValue, mMoveSpeed, SMOOTH_TIME, Time::delta()));
}

void GLDrawLines::Describe(Type<GLDrawLines>& type) {
  type.Method("clearPoint", &GLDrawLines::clearPoint)
      .Method("delayClean", &GLDrawLines::delayClean);
}

void GLDrawLines::OnCreate() { lineMat.material = Material::Create("Lines/Colored_Blended"); }

void GLDrawLines::OnEnable() { LineTools().push_back(this); }

void GLDrawLines::OnDisable() { std::erase(LineTools(), this); }

void GLDrawLines::addPoint(Vec2 point) {
  // A point within a hundredth of a pixel of the screen's origin is ignored.
  if (Vec3(point.x, point.y, 0).length() <= 0.01f) return;
  const Ref<Camera> camera = Camera::main();
  if (!camera) return;
  // Converted with the camera as it stands now, so the point stays put in the world if the camera
  // moves later. Both lists grow together, and one index means the same point in each.
  points.push_back(camera->ScreenToWorld({point.x, point.y, camera->nearPlane}));
  gizmosPoints.push_back(point);
}

// The lines stay visible during the wait, and points added meanwhile are cleared with the rest.
void GLDrawLines::clearPoint() { Tween::DelayedCall(this, 3, Bind(&GLDrawLines::delayClean)); }

void GLDrawLines::delayClean() {
  points.clear();
  gizmosPoints.clear();
}

int GLDrawLines::DrawConnectingLines(const std::vector<Vec3>& list, DrawList& drawList) const {
  const Ref<Camera> camera = drawList.camera();
  if (list.size() < 2 || !camera) return 0;
  // A strip one screen pixel wide, across the line of sight.
  const float pixel = Distance(camera->ScreenToWorld({0, 0, camera->nearPlane}),
                               camera->ScreenToWorld({1, 0, camera->nearPlane}));
  const uint32_t red = Color(1, 0, 0, 1).packed();
  int segments = 0;
  drawList.BeginGroup(1000, camera->object()->position(), false);
  for (size_t i = 1; i < list.size(); ++i) {
    const Vec3 from = list[i - 1];
    const Vec3 to = list[i];
    // The cross product is at right angles to both the segment and the view direction, so the
    // strip faces the camera. Half a pixel on either side makes the full width.
    const Vec3 side = Cross(to - from, camera->object()->forward()).normalized() * (pixel / 2);
    // The corners run round the strip, and the two triangles share the diagonal from corner 0 to
    // corner 2.
    constexpr std::array<uint32_t, 6> kTwoTriangles{0, 1, 2, 0, 2, 3};
    const std::array<BatchVertex, 4> corners{BatchVertex{.position = from - side, .color = red},
                                             BatchVertex{.position = from + side, .color = red},
                                             BatchVertex{.position = to + side, .color = red},
                                             BatchVertex{.position = to - side, .color = red}};
    drawList.AddTriangles(lineMat, corners, kTwoTriangles);
    ++segments;
  }
  drawList.EndGroup();
  return segments;
}

void GLDrawLines::Submit(DrawList& drawList) {
  // The points lie on the main camera's near plane, so other cameras draw none of them.
  if (!drawList.camera() || drawList.camera() != Camera::main()) return;
  for (const GLDrawLines* tool : LineTools()) tool->DrawConnectingLines(tool->points, drawList);
}

void TestDrawGizmos::Describe(Type<TestDrawGizmos>& /*type*/) {}

void TestDrawGizmos::OnCreate() { Destroy(this); }

PlayerData PlayerData::ParseFrom(const std::string& text) {
  return FromJson<PlayerData>(text).value_or(PlayerData{});
}

std::string PlayerData::ToString() const { return ToJson(*this); }

void AwardRoomManager::Describe(Type<AwardRoomManager>& /*type*/) {}

void MirrorReflection::Describe(Type<MirrorReflection>& /*type*/) {}

}  // namespace devtools
