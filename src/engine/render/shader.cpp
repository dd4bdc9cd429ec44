/*
 * Reads a shader's description from the content into a `Shader`, filling in a default for each
 * optional key that is left out, and turns property maps into vectors.
 */
#include "engine/render/shader.h"

#include "engine/assets/codec.h"
#include "engine/assets/content.h"

namespace engine {

Asset<Shader> Shader::Load(std::string_view name) {
  const std::optional<DataNode> data = Content::ExtendedYaml("shaders", name);
  if (!data) return {};
  // A new key has to be added here as well as read below.
  data->AllowOnly({"extends", "program", "defines", "blend", "cull", "depthTest", "depthWrite",
                   "queue", "shadow", "receivesShadows", "blendOnce", "properties"});
  Asset<Shader> shader = MakeAsset<Shader>();
  shader->name = name;
  const DataNode program = data->Require("program");
  shader->programFile = "shaders/" + program.text() + ".glsl";
  // Checked now, so that a wrong program name fails on loading rather than at the first draw.
  if (!Content::Exists(shader->programFile)) program.Fail("there is no " + shader->programFile);
  shader->defines = data->Get("defines", shader->defines);
  shader->blend = data->Get("blend", Blend::Opaque);
  shader->cull = data->Get("cull", Cull::Back);
  shader->depthTest = data->Get("depthTest", DepthTest::Visible);
  // Needs `blend` to be read already: an opaque shader writes depth unless told otherwise, an
  // alpha-blended one does not.
  shader->depthWrite = data->Get("depthWrite", shader->blend == Blend::Opaque);
  shader->queue = data->Get("queue", 0);
  shader->shadow = data->Get("shadow", ShadowKind::None);
  shader->receivesShadows = data->Get("receivesShadows", false);
  shader->blendOnce = data->Get("blendOnce", false);
  shader->defaults = ReadValues((*data)["properties"]);
  return shader;
}

Asset<Shader> Shader::Find(std::string_view name) { return Resources::Load<Shader>(name); }

Shader::Values Shader::ReadValues(const DataNode& properties) {
  Values values;
  for (const auto& [key, node] : properties.entries()) {
    // In YAML such a colour needs quotes, since a bare # after a space starts a comment.
    const bool isColor = node.isScalar() && node.text().starts_with('#');
    values[key] = isColor ? node.As<Color>().rgba() : node.As<Vec4>();
  }
  return values;
}

}  // namespace engine
