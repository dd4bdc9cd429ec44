#pragma once

#include "engine/prelude.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

// Times how fast the device draws a mesh, out of sight, and lets a good score raise its tier.
class PerformanceTest : public Component {
 public:
  static void Describe(Type<PerformanceTest>& type);

  bool BeginTest = false;
  // Draws in a millisecond.
  float MeshScore = 0;

 private:
  void OnEnable() override { StartTask(Run()); }
  Task Run();
  void MeasureFrame();

  Asset<Mesh> mesh;
  Asset<Material> mat;
  int _TotalDrawTimes = 0;
  int64_t _TotalDrawMilliseconds = 0;
  int _FrameCount = 0;
  int _FrameNum = 30;
};
