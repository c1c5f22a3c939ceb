#pragma once

#include <array>
#include <cstddef>
#include <glm/fwd.hpp>
#include <span>
#include <string>
#include <vector>

#include "engine/gfx/gpu.h"

namespace corvane {

/// A shader program, compiled on first use. Its sampler reads texture unit 0 and its uniform block,
/// when it has one, binding 0.
class GpuProgram {
 public:
  /// The sources are GLSL ES 3.00 without the version and precision lines; a variant puts its
  /// #defines in front. A uniform's slot is its place in `uniforms` (names with static storage);
  /// setting one that the variant lacks is harmless.
  GpuProgram(std::string vertexSource, std::string fragmentSource,
             std::vector<const char*> uniforms);

  /// Makes this the current program. Fails with the compiler's message when it does not build.
  void Use(Gpu& gpu);

  /// Each sets a uniform of this program, which must be the current one. A value that the uniform
  /// holds already does not reach GL.
  void Set(std::size_t slot, float value);
  void Set(std::size_t slot, const glm::vec2& value);
  void Set(std::size_t slot, const glm::vec3& value);
  void Set(std::size_t slot, const glm::vec4& value);
  void Set(std::size_t slot, const glm::mat4& value);
  void Set(std::size_t slot, std::span<const glm::vec4> values) const;

 private:
  /// Up to a matrix's worth of numbers, as the uniform in a slot last received them.
  struct Held {
    std::array<float, 16> numbers{};
    bool known = false;
  };

  void Build(Gpu& gpu);
  /// False when the slot's uniform holds `numbers` already; else it will.
  bool Changes(std::size_t slot, std::span<const float> numbers);

  std::string vertexSource_;
  std::string fragmentSource_;
  std::vector<const char*> uniforms_;
  std::vector<int> locations_;
  std::vector<Held> held_;
  GlObject program_;
};

}  // namespace corvane
