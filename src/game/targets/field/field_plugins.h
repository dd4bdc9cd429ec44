#pragma once

#include <vector>

#include "game/targets/field/base_field.h"

namespace engine {
class Cloth;
}

// The plug-ins of the kinds of field. Most differ only in their light and their shadows.

class GaragePlugin : public BaseField {
  Vec3 Default_Main_Light() const override { return {}; }
  Color Default_Shadow_Color() const override { return {0, 0, 0, 0.5f}; }
};

class GarageCSPlugin : public BaseField {
  Vec3 Default_Main_Light() const override { return {0.7f, 3.04f, -2.68f}; }
  Color Default_Shadow_Color() const override { return {0, 0, 0, 0.5f}; }
};

class HarbourPlugin : public BaseField {
  Vec3 Default_Main_Light() const override { return {0.27f, -0.19f, 0.95f}; }
  Color Default_Shadow_Color() const override { return {0, 0, 0, 0.24f}; }
};

class Dust2Plugin : public BaseField {
  Vec3 Default_Main_Light() const override { return {-1.727f, 2.2f, -1.93f}; }
  Color Default_Shadow_Color() const override { return {0, 0, 0, 0.58f}; }
};

// A warehouse, whose light the designer chooses.
class CangkuPlugin : public BaseField {
 public:
  static void Describe(Type<CangkuPlugin>& type);

 private:
  Vec3 Default_Main_Light() const override { return LightDir; }
  Color Default_Shadow_Color() const override { return {0, 0, 0, 0.58f}; }

  Vec3 LightDir{0.27f, -0.94f, 0.95f};
};

class MilitaryPlugin : public BaseField {
 public:
  void windTakeEffect(Vec3 wind) override {}

 private:
  Vec3 Default_Main_Light() const override { return {0.6f, -1, 0.6f}; }
  Color Default_Shadow_Color() const override { return {0, 0, 0, 0.58f}; }
};

// Open country, with hard shadows in full daylight.
class OutFactoryPlugin : public BaseField {
 public:
  static void Describe(Type<OutFactoryPlugin>& type);

 private:
  Color Default_Shadow_Color() const override { return {0, 0, 0, Daylight ? 0.67f : 0.42f}; }

  bool Daylight = false;
};

// An indoor field with routes for walking enemies.
class FactoryPlugin : public BaseField {
 public:
  using Route = std::vector<Ref<SceneObject>>;

  static void Describe(Type<FactoryPlugin>& type);

  void windTakeEffect(Vec3 wind) override {}
  const std::vector<Route>& EnemyRoutes() const { return routes; }

 private:
  void OnCreate() override;

  // Each child is a route, and that child's children are its nodes.
  Ref<SceneObject> EnemyRoutesRoot;
  std::vector<Route> routes;
};

// Shows the wind by flags, and leaves the sky alone.
class StadiumPlugin : public BaseField {
 public:
  static void Describe(Type<StadiumPlugin>& type);
  // The pull on a flag for one component of the wind.
  static float Linear(float v);

  void windTakeEffect(Vec3 wind) override;

 private:
  std::vector<Ref<Cloth>> Horizontal_Flag;
  std::vector<Ref<Cloth>> Vertial_Flag;
};

class StadiumPluginEx : public BaseField {
 public:
  void windTakeEffect(Vec3 wind) override {}
};
