/*
 * Compiles and links a vertex and a fragment shader on first use, and passes uniform values on to
 * GL only when they change. `Use` comes first: it builds the program when there is none, which
 * also fills the locations and remembered values that the setters index by slot. The Gpu remembers
 * the current program, so that using the same one again costs no GL call.
 */
#include "engine/gfx/gpu_program.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <glm/mat4x4.hpp>
#include <utility>

#include "engine/core/error.h"

namespace corvane {
namespace {

// Half precision would more than double the cost of a frame on a software rasteriser.
constexpr const char* kPreamble =
    "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2D;\n";

using InfoLog = std::array<char, 1024>;

// Compiles one stage and leaves it attached to `program`; a failure is reported with the first
// part of the driver's log, as much as fits an InfoLog.
void AttachShader(GLuint program, GLenum stage, const std::string& source) {
  // The preamble goes first because GLSL ES accepts #version only at the very start of the source.
  const std::array texts = {kPreamble, source.c_str()};
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, texts.size(), texts.data(), nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);  // It lives as long as the program that it is attached to.
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled == GL_TRUE) return;
  InfoLog log{};
  glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
  Fail("a shader does not compile: {}", log.data());
}

}  // namespace

GpuProgram::GpuProgram(std::string vertexSource, std::string fragmentSource,
                       std::vector<const char*> uniforms)
    : vertexSource_(std::move(vertexSource)),
      fragmentSource_(std::move(fragmentSource)),
      uniforms_(std::move(uniforms)) {}

void GpuProgram::Use(Gpu& gpu) {
  if (!program_) Build(gpu);
  // The exchange records this program as current and yields the one before, so glUseProgram runs
  // only when the two differ.
  if (std::exchange(gpu.program_, program_.Name()) != program_.Name())
    glUseProgram(program_.Name());
}

void GpuProgram::Build(Gpu& gpu) {
  // Built in a local that reaches `program_` only at the end: a failed build leaves `program_`
  // empty, and the next Use tries again.
  GlObject program(gpu, GlObject::Kind::Program);
  AttachShader(program.Name(), GL_VERTEX_SHADER, vertexSource_);
  AttachShader(program.Name(), GL_FRAGMENT_SHADER, fragmentSource_);
  glLinkProgram(program.Name());
  GLint linked = GL_FALSE;
  glGetProgramiv(program.Name(), GL_LINK_STATUS, &linked);
  if (linked != GL_TRUE) {
    InfoLog log{};
    glGetProgramInfoLog(program.Name(), log.size(), nullptr, log.data());
    Fail("a shader program does not link: {}", log.data());
  }
  // A rebuild after a lost context comes through here too, and may find other locations. A name
  // that the program lacks gets -1, which glUniform calls ignore.
  locations_.clear();
  for (const char* name : uniforms_)
    locations_.push_back(glGetUniformLocation(program.Name(), name));
  held_.assign(uniforms_.size(), {});  // A new program's uniforms hold their defaults.
  program_ = std::move(program);
}

// Compares and stores only as many floats as the value has, at most the 16 that Held has room for.
bool GpuProgram::Changes(std::size_t slot, std::span<const float> numbers) {
  Held& held = held_[slot];
  // Bit by bit, so that -0 and NaN reach GL as they are.
  if (held.known && std::memcmp(held.numbers.data(), numbers.data(), numbers.size_bytes()) == 0)
    return false;
  std::ranges::copy(numbers, held.numbers.begin());
  held.known = true;
  return true;
}

void GpuProgram::Set(std::size_t slot, float value) {
  if (Changes(slot, {&value, 1})) glUniform1f(locations_[slot], value);
}

void GpuProgram::Set(std::size_t slot, const glm::vec2& value) {
  if (Changes(slot, {&value.x, 2})) glUniform2fv(locations_[slot], 1, &value.x);
}

void GpuProgram::Set(std::size_t slot, const glm::vec3& value) {
  if (Changes(slot, {&value.x, 3})) glUniform3fv(locations_[slot], 1, &value.x);
}

void GpuProgram::Set(std::size_t slot, const glm::vec4& value) {
  if (Changes(slot, {&value.x, 4})) glUniform4fv(locations_[slot], 1, &value.x);
}

void GpuProgram::Set(std::size_t slot, const glm::mat4& value) {
  // glm stores matrices column by column as GL expects, so the 16 floats starting at column 0 go
  // over untransposed.
  if (Changes(slot, {&value[0].x, 16}))
    glUniformMatrix4fv(locations_[slot], 1, GL_FALSE, &value[0].x);
}

// Arrays may be longer than a Held, so nothing is compared and each call reaches GL. `values` must
// not be empty, since its first element is read.
void GpuProgram::Set(std::size_t slot, std::span<const glm::vec4> values) const {
  glUniform4fv(locations_[slot], static_cast<GLsizei>(values.size()), &values.front().x);
}

}  // namespace corvane
