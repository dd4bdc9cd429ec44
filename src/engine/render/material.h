#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/data_node.h"
#include "engine/math/color.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace engine {

// A shader with values for its named properties. Everything that loads one path shares one
// material.
class Material {
 public:
  static constexpr std::string_view kColor = "_Color";
  static constexpr std::string_view kMainTexture = "_MainTex";

  // From content/materials.
  static Asset<Material> Load(std::string_view path);
  static Asset<Material> FromData(const DataNode& data);
  static Asset<Material> Create(std::string_view shaderName);
  // The shared material of that path. Never empty: a missing one draws nothing.
  static Asset<Material> Named(std::string_view path);
  // Lit vertex colours: what a renderer without a material uses.
  static Asset<Material> Standard() { return Named("lit"); }

  explicit Material(Asset<Shader> shader = {}) : shader_(std::move(shader)) {}
  Asset<Material> Copy() const { return MakeAsset<Material>(*this); }

  // Without a shader nothing is drawn. Properties outlast a change of shader.
  const Asset<Shader>& shader() const { return shader_; }
  void SetShader(Asset<Shader> shader) { shader_ = std::move(shader); }
  std::string_view shaderName() const;

  // An unset property reads as the shader's default, or else as zero.
  bool Has(std::string_view name) const;
  Vec4 GetVector(std::string_view name) const;
  float GetFloat(std::string_view name) const { return GetVector(name).x; }
  Color GetColor(std::string_view name) const { return Color(GetVector(name)); }
  void SetVector(std::string_view name, Vec4 value);
  void SetFloat(std::string_view name, float value) { SetVector(name, Vec4(value)); }
  void SetColor(std::string_view name, Color value) { SetVector(name, value.rgba()); }
  Color color() const { return GetColor(kColor); }
  void SetColor(Color value) { SetColor(kColor, value); }

  // An unset texture draws as white.
  Asset<Texture> GetTexture(std::string_view name = kMainTexture) const;
  void SetTexture(std::string_view name, Asset<Texture> texture);
  // Reaches the shader as the property `<name>Offset`.
  void SetTextureOffset(std::string_view name, Vec2 offset);
  const auto& textures() const { return textures_; }

  // Keywords reach the shader as preprocessor definitions.
  bool HasKeyword(std::string_view keyword) const;
  void SetKeyword(std::string_view keyword, bool on);
  void SetKeywords(std::vector<std::string> keywords);
  const std::vector<std::string>& keywords() const { return keywords_; }

  // Those that a draw may add, each a bit of `drawKeywords` below.
  static constexpr std::array<std::string_view, 3> kDrawKeywords = {"PLAIN", "STILL_SHADOWS",
                                                                    "MOVING_SHADOWS"};
  // The keywords followed by the chosen draw keywords, in that order. Each of the eight lists is
  // made when it is first asked for, and kept until the keywords change.
  const std::vector<std::string>& KeywordsForDraw(unsigned drawKeywords) const;

  // The same for two materials that draw alike: the shader and its revision, the values, the
  // keywords and the textures with their revisions.
  size_t Fingerprint() const;

 private:
  Asset<Shader> shader_;
  Shader::Values values_;
  std::map<std::string, Asset<Texture>, std::less<>> textures_;
  std::vector<std::string> keywords_;
  mutable std::array<std::optional<std::vector<std::string>>, 1 << kDrawKeywords.size()>
      drawKeywords_;
};

}  // namespace engine
