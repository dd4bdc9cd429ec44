#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/gl/handles.h"
#include "engine/render/shader.h"

namespace engine::gl {

// What the renderer itself tells a program. common.glsl declares each under its name with a "u".
enum class Uniform {
  ViewProjection,
  Model,
  NormalMatrix,
  Tint,
  Eye,
  Time,
  SunDirection,
  SunColor,
  SkyLight,
  GroundLight,
  FogColor,
  Fog,
  StillShadowMatrix,
  StillShadowMap,
  MovingShadowMatrix,
  MovingShadowMap,
  Count,
};

// A linked pair of vertex and fragment shaders.
class Program {
 public:
  // A uniform that a material fills: any whose name starts with "_".
  struct Property {
    std::string name;
    GLint location;
    GLenum type;
  };

  // Throws a ContentError that names the file.
  Program(const std::string& file, const std::string& definitions);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program() { glDeleteProgram(id_); }

  GLuint id() const { return id_; }
  GLint operator[](Uniform uniform) const { return uniforms_[static_cast<size_t>(uniform)]; }
  const std::vector<Property>& properties() const { return properties_; }

  // The last pass whose view and light this program was told.
  int informedOfPass = -1;

 private:
  void FindUniforms();

  GLuint id_ = 0;
  std::array<GLint, static_cast<size_t>(Uniform::Count)> uniforms_ = {};
  std::vector<Property> properties_;
};

// Builds each variant of a shader once, when it is first drawn with.
class Programs {
 public:
  // Null for one that does not compile, which is logged the first time.
  Program* Find(const Shader& shader, const std::vector<std::string>& keywords);
  void DropExpired() { variants_.DropExpired(); }

 private:
  Program* Build(const Shader& shader, const std::vector<std::string>& keywords);

  AssetCache<std::map<std::vector<std::string>, Program*>> variants_;
  // By file and definitions, so that shaders which differ only in their state share a program.
  std::map<std::pair<std::string, std::string>, std::unique_ptr<Program>> built_;
};

}  // namespace engine::gl
