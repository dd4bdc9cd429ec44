/*
 * Registers two components of target models and names their fields for the engine; the one
 * calculation is the largest axis of a vector, which scales a head's range with its model.
 */
#include "game/targets/object/target_data.h"

#include "game/targets/animation_player.h"

REGISTER_COMPONENT(HeadPointDraw);
REGISTER_COMPONENT(TargetData);

void HeadPointDraw::Describe(Type<HeadPointDraw>& type) {
  type.Field("range", &HeadPointDraw::s_range);
}

// A model scaled (1, 2, 1.5) counts as 2, so a stored range of 0.5 reaches 1.
float HeadPointDraw::GetMax(Vec3 vector3) { return std::max({vector3.x, vector3.y, vector3.z}); }

void TargetShapeData::Describe(Type<TargetShapeData>& type) {
  type.Field("center", &TargetShapeData::center)
      .Field("HitDeathNode", &TargetShapeData::HitDeathNode)
      .Field("EventNodeName", &TargetShapeData::EventNodeName)
      .Field("aniPlayer", &TargetShapeData::aniPlayer)
      .Field("effectRoot", &TargetShapeData::effectRoot)
      .Field("headPoint", &TargetShapeData::headPoint);
}

void TargetData::Describe(Type<TargetData>& type) {
  type.Field("shape", &TargetData::shape)
      .Field("targetDataID", &TargetData::targetDataID)
      .Field("TargetScoreAreaGroupID", &TargetData::TargetScoreAreaGroupID);
}
