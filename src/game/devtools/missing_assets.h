#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/bundle.h"
#include "engine/prelude.h"

// Gives the objects of bundled fields and effects the shaders that their bundles lost, by the
// objects' paths and the shaders' names.
namespace Orv::Missing {

struct MissingFieldSuit {
  std::string GoInHierarchy;
  std::string ShaderName;
};

class IField_Missing_Rebuild {
 public:
  virtual ~IField_Missing_Rebuild() = default;
  virtual std::vector<MissingFieldSuit> getMissing() const = 0;
};

class IEnvironment_Missing_Rebuild {
 public:
  virtual ~IEnvironment_Missing_Rebuild() = default;
  virtual std::vector<MissingFieldSuit> getMissing() const = 0;
};

#define ORV_MISSING_REBUILD(Class, Interface)                  \
  class Class : public Interface {                             \
   public:                                                     \
    std::vector<MissingFieldSuit> getMissing() const override; \
  }
ORV_MISSING_REBUILD(London_Field_Missing, IField_Missing_Rebuild);
ORV_MISSING_REBUILD(Field_Field_Missing, IField_Missing_Rebuild);
ORV_MISSING_REBUILD(City_Field_Missing, IField_Missing_Rebuild);
ORV_MISSING_REBUILD(Archery_Field_Missing, IField_Missing_Rebuild);
ORV_MISSING_REBUILD(Citynight_Field_Missing, IField_Missing_Rebuild);
ORV_MISSING_REBUILD(Forest_Field_Missing, IField_Missing_Rebuild);
ORV_MISSING_REBUILD(Multiply, IEnvironment_Missing_Rebuild);
ORV_MISSING_REBUILD(ParticleSoft, IEnvironment_Missing_Rebuild);
#undef ORV_MISSING_REBUILD

class Field_Missing {
 public:
  // By the field's name in any letter case; none for a field without repairs.
  static std::vector<MissingFieldSuit> getMissing(std::string_view field_name);
  // Gives each listed object of the loaded scenes its shader. A missing object or shader is
  // skipped.
  static void MakeUp(std::string_view field_name);
};

class Env_Missing_Rebuild {
 public:
  static std::unique_ptr<IEnvironment_Missing_Rebuild> getHandler(std::string_view env_name);
  // The same for the particles below an effect's object.
  static void MakeUp(std::string_view env_name, const Ref<SceneObject>& go);
};

enum class Render_Enum { Mesh_Render = 0, Skinned_Mesh_Render = 1 };

struct Target_Missing_Shader {
  Target_Missing_Shader() = default;
  Target_Missing_Shader(std::string hierarchy, std::string shader, Render_Enum mode)
      : go_Hierarchy(std::move(hierarchy)), shader_name(std::move(shader)), mode(mode) {}
  Render_Enum RenderMode() const { return mode; }

  std::string go_Hierarchy;
  std::string shader_name;
  Render_Enum mode = Render_Enum::Mesh_Render;
};

struct Target_Missing_Mesh {
  std::string mesh_asset_file;
  std::string mesh_asset_name;
};

class Target_Missing {
 public:
  // The asset that stands for a bundle's targets: "CmsPlate" gives "PlateBig_Blue".
  static std::string getHandler(std::string_view asset_name, std::string_view prefix_name);
  // Hooks for repairs that no target needs: they only read the name.
  static void MakeUpMesh(std::string_view Target_Asset_fname);
  static void MakeUpShader(std::string_view Target_Asset_fname, const Ref<SceneObject>& go);
  static void MakeUpAnimation(std::string_view Target_Asset_fname, const Ref<SceneObject>& go) {}
  // Puts right the parts of two moving targets that their bundles hold turned or misnamed.
  static void setTransform(std::string_view Target_Asset_fname, const Ref<SceneObject>& go);
  // Drops the bundles of the pools; what was loaded from them stays.
  static void Clean();

  static inline std::map<std::string, Asset<Bundle>> AssetPool;
  static inline std::map<std::string, Ref<SceneObject>> GoPool;
};

}  // namespace Orv::Missing
