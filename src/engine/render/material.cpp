/*
 * Builds materials from data files or shader names and answers what a draw needs to know of them.
 * A value is looked up in the material first and then in its shader's defaults. The keyword lists
 * for draws are built lazily from the material's own keywords, so both methods that change
 * keywords also empty that store.
 */
#include "engine/render/material.h"

#include <algorithm>

#include "engine/assets/codec.h"
#include "engine/assets/content.h"

namespace engine {

Asset<Material> Material::Load(std::string_view path) {
  const std::optional<DataNode> data = Content::ExtendedYaml("materials", path);
  return data ? FromData(*data) : nullptr;
}

Asset<Material> Material::FromData(const DataNode& data) {
  data.AllowOnly({"extends", "shader", "color", "texture", "properties", "textures", "keywords"});
  Asset<Material> material = MakeAsset<Material>(data.Require("shader").As<Asset<Shader>>());
  material->values_ = Shader::ReadValues(data["properties"]);
  // Set after the properties, so this wins over a `_Color` given there. In the same way an entry
  // in `textures` wins over `texture`.
  if (data.Has("color")) material->SetColor(data["color"].As<Color>());
  if (data.Has("texture")) material->SetTexture(kMainTexture, data["texture"].As<Asset<Texture>>());
  const DataNode textures = data["textures"];
  for (const auto& [name, node] : textures.entries()) {
    material->SetTexture(name, node.As<Asset<Texture>>());
  }
  material->keywords_ = data.Get("keywords", material->keywords_);
  return material;
}

Asset<Material> Material::Create(std::string_view shaderName) {
  return MakeAsset<Material>(Shader::Find(shaderName));
}

Asset<Material> Material::Named(std::string_view path) {
  const Asset<Material> material = Resources::Load<Material>(path);
  return material ? material : MakeAsset<Material>();
}

std::string_view Material::shaderName() const {
  return shader_ ? shader_->name : std::string_view();
}

bool Material::Has(std::string_view name) const {
  // A texture set to null still counts as present, though GetTexture gives null for it.
  return values_.contains(name) || textures_.contains(name) ||
         (shader_ && shader_->defaults.contains(name));
}

Vec4 Material::GetVector(std::string_view name) const {
  if (const auto own = values_.find(name); own != values_.end()) return own->second;
  if (!shader_) return {};
  const auto fallback = shader_->defaults.find(name);
  return fallback != shader_->defaults.end() ? fallback->second : Vec4();
}

void Material::SetVector(std::string_view name, Vec4 value) { values_[std::string(name)] = value; }

Asset<Texture> Material::GetTexture(std::string_view name) const {
  const auto found = textures_.find(name);
  return found != textures_.end() ? found->second : nullptr;
}

void Material::SetTexture(std::string_view name, Asset<Texture> texture) {
  textures_[std::string(name)] = std::move(texture);
}

void Material::SetTextureOffset(std::string_view name, Vec2 offset) {
  // For `_MainTex` this sets `_MainTexOffset`.
  SetVector(std::string(name) + "Offset", {offset.x, offset.y, 0, 0});
}

bool Material::HasKeyword(std::string_view keyword) const {
  return std::ranges::find(keywords_, keyword) != keywords_.end();
}

void Material::SetKeywords(std::vector<std::string> keywords) {
  keywords_ = std::move(keywords);
  drawKeywords_ = {};
}

const std::vector<std::string>& Material::KeywordsForDraw(unsigned drawKeywords) const {
  // The bits index the array directly, so a value of 8 or more throws.
  std::optional<std::vector<std::string>>& kept = drawKeywords_.at(drawKeywords);
  if (!kept) {
    kept = keywords_;
    for (size_t bit = 0; bit < kDrawKeywords.size(); ++bit) {
      // Bits 0 and 2, the value 5, add PLAIN and then MOVING_SHADOWS.
      if (drawKeywords & (1U << bit)) kept->emplace_back(kDrawKeywords[bit]);
    }
  }
  return *kept;
}

size_t Material::Fingerprint() const {
  size_t fingerprint = std::hash<const void*>()(shader_.get());
  // Each step depends on the order. The maps go by name, so the order of setting values or
  // textures does not matter, but that of keywords does. Addresses are mixed in, so the result
  // means nothing in another run.
  const auto mix = [&fingerprint](size_t value) { fingerprint = fingerprint * 31 + value; };
  if (shader_) mix(shader_->revision.number());
  for (const auto& [name, value] : values_) {
    mix(std::hash<std::string_view>()(name));
    for (float part : {value.x, value.y, value.z, value.w}) mix(std::hash<float>()(part));
  }
  for (const std::string& keyword : keywords_) mix(std::hash<std::string_view>()(keyword));
  for (const auto& [name, texture] : textures_) {
    mix(std::hash<std::string_view>()(name));
    mix(std::hash<const void*>()(texture.get()));
    if (texture) mix(texture->revision().number());
  }
  return fingerprint;
}

void Material::SetKeyword(std::string_view keyword, bool on) {
  drawKeywords_ = {};
  // Removed first, so that a keyword is not listed twice. Turning on one that is already on moves
  // it to the end, which changes the fingerprint if others followed it.
  std::erase(keywords_, keyword);
  if (on) keywords_.emplace_back(keyword);
}

}  // namespace engine
