#include "engine/render/gl/painter.h"

#include <algorithm>
#include <chrono>

#include "engine/core/time.h"
#include "engine/render/camera.h"

namespace engine::gl {
namespace {

enum TextureUnit { kUploadUnit, kStillShadowUnit, kMovingShadowUnit, kFirstMaterialUnit };

// A software driver fills pixels on other threads, but only once it is told to start.
constexpr int kTrianglesPerFlush = 6000;

void Switch(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

void Set(GLint location, Vec3 v) { glUniform3f(location, v.x, v.y, v.z); }
void Set(GLint location, Vec4 v) { glUniform4f(location, v.x, v.y, v.z, v.w); }
void Set(GLint location, const Mat4& matrix) { glUniformMatrix4fv(location, 1, false, matrix.m); }

void BindTexture(GLint location, int unit, GLuint texture) {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, texture);
  glActiveTexture(GL_TEXTURE0 + kUploadUnit);
  glUniform1i(location, unit);
}

// Calls glViewport or glScissor, with each edge on its nearest pixel.
void SetArea(void (*set)(GLint, GLint, GLsizei, GLsizei), const Rect& area) {
  const int x = math::RoundToInt(area.x);
  const int y = math::RoundToInt(area.y);
  set(x, y, math::Max(math::RoundToInt(area.xMax()) - x, 0),
      math::Max(math::RoundToInt(area.yMax()) - y, 0));
}

void SetShadows(GLint matrix, GLint map, int unit, const ShadowLayer& layer) {
  if (map < 0 || !layer.view) return;
  Set(matrix, Mat4::TRS(Vec3(0.5f), Quat(), Vec3(0.5f)) * layer.view->matrix());
  BindTexture(map, unit, layer.texture);
}

void Inform(const Program& program, const View& view, const Pass& pass) {
  const Lighting& light = pass.lighting;
  Set(program[Uniform::ViewProjection], view.matrix());
  Set(program[Uniform::Eye], view.position());
  glUniform1f(program[Uniform::Time], Time::now());
  Set(program[Uniform::SunDirection], light.sunDirection);
  Set(program[Uniform::SunColor], light.sunColor);
  Set(program[Uniform::SkyLight], light.skyLight);
  Set(program[Uniform::GroundLight], light.groundLight);
  Set(program[Uniform::FogColor], light.fogColor);
  const float fogDepth = math::Max(light.fogEnd - light.fogStart, math::kEpsilon);
  Set(program[Uniform::Fog], Vec3(light.fogStart, 1 / fogDepth, light.fogStrength));
  SetShadows(program[Uniform::StillShadowMatrix], program[Uniform::StillShadowMap],
             kStillShadowUnit, pass.stillShadows);
  SetShadows(program[Uniform::MovingShadowMatrix], program[Uniform::MovingShadowMap],
             kMovingShadowUnit, pass.movingShadows);
}

void Place(const Program& program, const Mat4& matrix) {
  const Vec3 x = matrix.column(0).xyz();
  const Vec3 y = matrix.column(1).xyz();
  const Vec3 z = matrix.column(2).xyz();
  const float handedness = math::Sign(Dot(Cross(x, y), z));
  const Vec3 normalAxes[] = {Cross(y, z) * handedness, Cross(z, x) * handedness,
                             Cross(x, y) * handedness};
  Set(program[Uniform::Model], matrix);
  glUniformMatrix3fv(program[Uniform::NormalMatrix], 1, false, &normalAxes[0].x);
  glFrontFace(handedness > 0 ? GL_CW : GL_CCW);
}

// Shaders put out premultiplied colours.
void SetBlend(Blend blend) {
  Switch(GL_BLEND, blend != Blend::Opaque);
  switch (blend) {
    case Blend::Opaque:
      break;
    case Blend::Alpha:
      return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    case Blend::Additive:
      return glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    case Blend::Multiply:
      return glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  }
}

// The alpha of a picture that is to be smoothed says how much each pixel may change. Panels and
// type take it away where they cover; glows and shades leave it.
void MaskSmoothing(Blend blend) {
  if (blend == Blend::Opaque) {
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_ONE, GL_ZERO, GL_ZERO, GL_ZERO);
  } else if (blend == Blend::Alpha) {
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
  }
}

bool Reaches(const ShadowLayer& layer, const Bounds& box) {
  return layer.view && layer.view->Sees(box);
}

double NowMilliseconds() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// Which pass an item of a camera's list belongs to.
RenderPass PassOf(const DrawList::Item& item, const Shader& shader) {
  if (!item.opaque) return RenderPass::Transparent;
  const auto cutout = [](const std::vector<std::string>& names) {
    return std::ranges::find(names, "CUTOUT") != names.end();
  };
  return cutout(shader.defines) || cutout(item.style.material->keywords()) ? RenderPass::AlphaTested
                                                                           : RenderPass::Opaque;
}

}  // namespace

Painter::Painter() {
  screenTriangle_.AddTriangle({-1, -1, 0}, {-1, 3, 0}, {3, -1, 0});
  glStencilFunc(GL_EQUAL, 0, 0xFF);
  glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
  glDisable(GL_DITHER);
}

void Painter::BeginPicture() {
  stats_ = {};
  current_ = RenderPass::Opaque;
  if (timed_) {
    glFinish();
    passStart_ = NowMilliseconds();
  }
  uploads_.DropExpired();
  programs_.DropExpired();
}

void Painter::EndPicture() { Enter(current_); }

void Painter::Enter(RenderPass pass) {
  if (timed_) {
    glFinish();
    const double now = NowMilliseconds();
    stats_[current_].milliseconds += now - passStart_;
    passStart_ = now;
  }
  current_ = pass;
}

void Painter::Prepare(const DrawList& list) {
  for (const DrawList::Item& item : list.items()) {
    if (item.style.texture) uploads_.TextureOf(item.style.texture);
    for (const auto& [name, texture] : item.style.material->textures()) uploads_.TextureOf(texture);
  }
}

void Painter::Clear(const Rect& area, std::optional<Color> color) {
  glEnable(GL_SCISSOR_TEST);
  SetArea(glScissor, area);
  glDepthMask(GL_TRUE);
  if (color) glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
  glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void Painter::Draw(const DrawList& list, const Pass& pass) {
  Draw(list, pass, std::vector<bool>(list.items().size(), true));
}

void Painter::Draw(const DrawList& list, const Pass& pass, const std::vector<bool>& chosen) {
  const std::vector<DrawList::Item>& items = list.items();
  if (std::ranges::find(chosen, true) == chosen.end()) return;
  ++passCount_;
  SetArea(glViewport, pass.viewport);
  uploads_.SendLoose(list);
  for (size_t i = 0; i < items.size(); ++i) {
    if (chosen[i]) DrawItem(items[i], list.view(), pass);
  }
}

std::vector<bool> Painter::StillItems(const DrawList& list, const Pass& pass) {
  std::vector<bool> still;
  still.reserve(list.items().size());
  for (const DrawList::Item& item : list.items()) {
    const Material& material = *item.style.material;
    const bool showsPicture = std::ranges::any_of(material.textures(), [](const auto& entry) {
      return entry.second && entry.second->isRenderTarget();
    });
    const Shader* shader = material.shader().get();
    const bool plain = shader && shader->blend == Blend::Opaque && !shader->blendOnce &&
                       item.tint.a >= 1 && item.depthTested;
    const bool shadowed =
        plain && shader->receivesShadows && Reaches(pass.movingShadows, item.bounds);
    const Program* program =
        item.still && item.mesh && plain && !pass.replacement && !showsPicture && !shadowed
            ? ProgramFor(item, pass)
            : nullptr;
    still.push_back(program && (*program)[Uniform::Time] < 0);
  }
  return still;
}

Program* Painter::ProgramFor(const DrawList::Item& item, const Pass& pass) {
  const Material& material = *item.style.material;
  const Asset<Shader>& shader =
      pass.replacement && item.mesh ? pass.replacement : material.shader();
  if (!shader) return nullptr;
  unsigned drawKeywords = 0;
  if (!item.style.texture && !material.GetTexture()) drawKeywords |= 1U;
  if (shader->receivesShadows) {
    if (Reaches(pass.stillShadows, item.bounds)) drawKeywords |= 2U;
    if (Reaches(pass.movingShadows, item.bounds)) drawKeywords |= 4U;
  }
  return programs_.Find(*shader, material.KeywordsForDraw(drawKeywords));
}

void Painter::DrawItem(const DrawList::Item& item, const View& view, const Pass& pass) {
  const Material& material = *item.style.material;
  const Asset<Shader>& shader =
      pass.replacement && item.mesh ? pass.replacement : material.shader();
  if (!shader) return;
  const RenderPass counted = pass.counted ? *pass.counted : PassOf(item, *shader);
  if (counted != current_) Enter(counted);
  Program* program = ProgramFor(item, pass);
  if (!program) return;

  glUseProgram(program->id());
  if (std::exchange(program->informedOfPass, passCount_) != passCount_) {
    Inform(*program, view, pass);
  }
  Place(*program, item.matrix);
  Set((*program)[Uniform::Tint], item.tint.rgba());
  SetProperties(*program, material,
                item.style.texture ? uploads_.TextureOf(item.style.texture) : 0);
  SetState(*shader, item, pass);
  if (!item.mesh) {
    uploads_.BindLoose();
    Issue(item.firstIndex, item.indexCount);
  } else if (uploads_.Bind(*item.mesh)) {
    Issue(item.firstIndex, item.indexCount > 0 ? item.indexCount : item.mesh->indices.size());
  }
}

void Painter::SetState(const Shader& shader, const DrawList::Item& item, const Pass& pass) {
  const Blend blend =
      shader.blend == Blend::Opaque && item.tint.a < 1 ? Blend::Alpha : shader.blend;
  SetBlend(blend);
  if (pass.masksSmoothing && !item.mesh) MaskSmoothing(blend);
  Switch(GL_CULL_FACE, shader.cull != Cull::None);
  glCullFace(shader.cull == Cull::Front ? GL_FRONT : GL_BACK);
  Switch(GL_DEPTH_TEST, item.depthTested && shader.depthTest != DepthTest::Always);
  glDepthFunc(shader.depthTest == DepthTest::Hidden ? GL_GREATER : GL_LEQUAL);
  glDepthMask(shader.depthWrite);
  Switch(GL_STENCIL_TEST, shader.blendOnce);
  const std::optional<Rect>& clip = item.style.clip;
  Switch(GL_SCISSOR_TEST, clip.has_value());
  if (clip) SetArea(glScissor, {clip->min() * pass.clipScale, clip->size() * pass.clipScale});
}

void Painter::SetProperties(const Program& program, const Material& material, GLuint mainTexture,
                            GLuint depthTexture) {
  int unit = kFirstMaterialUnit;
  for (const auto& [name, location, type] : program.properties()) {
    if (type == GL_SAMPLER_2D) {
      const bool given = mainTexture != 0 && name == Material::kMainTexture;
      const bool depth = depthTexture != 0 && name == Camera::kDepthTexture;
      BindTexture(location, unit++,
                  given   ? mainTexture
                  : depth ? depthTexture
                          : uploads_.TextureOf(material.GetTexture(name)));
    } else if (type == GL_FLOAT) {
      glUniform1f(location, material.GetFloat(name));
    } else if (type == GL_FLOAT_VEC4) {
      Set(location, material.GetVector(name));
    }
  }
}

void Painter::Issue(uint32_t firstIndex, size_t indexCount) {
  glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)));
  stats_.triangles += indexCount / 3;
  ++stats_.drawCalls;
  stats_[current_].triangles += indexCount / 3;
  ++stats_[current_].drawCalls;
  unflushedTriangles_ += indexCount / 3;
  if (unflushedTriangles_ < kTrianglesPerFlush) return;
  unflushedTriangles_ = 0;
  glFlush();
}

bool Painter::Filter(const Surface& source, const Material& material, GLuint depthTexture) {
  const Program* program =
      material.shader() ? programs_.Find(*material.shader(), material.keywords()) : nullptr;
  if (!program) return false;
  Enter(RenderPass::PostProcessing);
  glUseProgram(program->id());
  glUniform1f((*program)[Uniform::Time], Time::now());
  SetProperties(*program, material, source.texture(), depthTexture);
  for (GLenum test : {GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST, GL_STENCIL_TEST, GL_SCISSOR_TEST}) {
    glDisable(test);
  }
  glDepthMask(GL_FALSE);
  uploads_.Bind(screenTriangle_);
  Issue(0, screenTriangle_.indices.size());
  return true;
}

}  // namespace engine::gl
