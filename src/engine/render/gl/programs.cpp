/*
 * Compiles and links GL programs from shader files and finds them again by two levels of cache.
 * Find looks up the shader's revision and the keywords as given; on a miss, Build boils the
 * keywords down to a block of #define lines and looks that up along with the file, so several
 * variants may share one program. A Program compiles one text twice, once for each stage, then
 * links it and looks up its uniforms; a fault in any of these steps is thrown as a ContentError
 * that carries a line number.
 */
#include "engine/render/gl/programs.h"

#include <set>

#include "engine/assets/content.h"
#include "engine/core/enum_names.h"
#include "engine/core/object.h"
#include "engine/core/strings.h"

namespace engine::gl {
namespace {

constexpr std::string_view kCommonFile = "shaders/common.glsl";
constexpr GLsizei kLongestText = 2048;

// Drivers start a message with "<source>:<line>".
int FirstLineIn(std::string_view log) {
  // "0:12(5): error" splits into "0", "12" and so on, which gives 12; a message without a number
  // there gives 1.
  const std::vector<std::string> pieces = SplitAny(log, ":(");
  return pieces.size() > 1 ? ParseInt(pieces[1]).value_or(1) : 1;
}

// Answers the compiler's complaints; none on success.
std::optional<std::string> AttachStage(GLuint program, GLenum stage, const std::string& body) {
  // GLSL ES takes #version only at the very start, so the definitions must follow it, in `body`.
  const std::string source = std::string("#version 300 es\n#define ") +
                             (stage == GL_VERTEX_SHADER ? "VERTEX\n" : "FRAGMENT\n") + body;
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  char log[kLongestText] = {};
  glGetShaderInfoLog(shader, kLongestText, nullptr, log);
  glAttachShader(program, shader);
  // Only marks the shader: GL keeps it while it is attached, and frees it with the program.
  glDeleteShader(shader);
  return compiled ? std::nullopt : std::optional<std::string>(log);
}

std::optional<std::string> Link(GLuint program) {
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  char log[kLongestText] = {};
  glGetProgramInfoLog(program, kLongestText, nullptr, log);
  return linked ? std::nullopt : std::optional<std::string>(log);
}

}  // namespace

Program::Program(const std::string& file, const std::string& definitions) : id_(glCreateProgram()) {
  // The #line directive restarts the count after the definitions and the common code, so that
  // faults are reported by the file's own lines.
  const std::string body = definitions + Content::Read(kCommonFile).value_or("") + "\n#line 1\n" +
                           Content::Read(file).value_or("");
  std::optional<std::string> fault = AttachStage(id_, GL_VERTEX_SHADER, body);
  if (!fault) fault = AttachStage(id_, GL_FRAGMENT_SHADER, body);
  if (!fault) fault = Link(id_);
  if (fault) {
    // A constructor that throws gets no destructor call, so the program is deleted here.
    glDeleteProgram(id_);
    throw ContentError(SourceLocation::In(file, FirstLineIn(*fault)),
                       fault->substr(0, fault->find('\n')));
  }
  FindUniforms();
}

void Program::FindUniforms() {
  for (size_t i = 0; i < uniforms_.size(); ++i) {
    const std::string name = "u" + std::string(EnumName(static_cast<Uniform>(i)));
    // A uniform that the program lacks gets -1, which glUniform calls ignore.
    uniforms_[i] = glGetUniformLocation(id_, name.c_str());
  }
  GLint count = 0;
  glGetProgramiv(id_, GL_ACTIVE_UNIFORMS, &count);
  for (GLint i = 0; i < count; ++i) {
    char name[kLongestText] = {};
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(id_, i, kLongestText, nullptr, &size, &type, name);
    if (name[0] == '_') properties_.push_back({name, glGetUniformLocation(id_, name), type});
  }
}

Program* Programs::Find(const Shader& shader, const std::vector<std::string>& keywords) {
  const auto [variant, isNew] = variants_[shader.revision].try_emplace(keywords);
  if (isNew) variant->second = Build(shader, keywords);
  return variant->second;
}

Program* Programs::Build(const Shader& shader, const std::vector<std::string>& keywords) {
  const std::string source = Content::Read(shader.programFile).value_or("");
  std::set<std::string> names(shader.defines.begin(), shader.defines.end());
  for (const std::string& keyword : keywords) {
    // A keyword that the program file never mentions is dropped, so it causes no further compile.
    // The set also sorts the names, so the order of the keywords makes no difference to the key.
    if (Contains(source, keyword)) names.insert(keyword);
  }
  std::string definitions;
  for (const std::string& name : names) definitions += "#define " + name + "\n";

  // The entry starts out null and stays so if the compile throws, so a broken program is not
  // compiled again at every call.
  const auto [entry, isNew] = built_.try_emplace({shader.programFile, definitions});
  if (isNew) {
    Guarded(nullptr,
            [&] { entry->second = std::make_unique<Program>(shader.programFile, definitions); });
  }
  return entry->second.get();
}

}  // namespace engine::gl
