#pragma once

#include <cstdint>
#include <glm/common.hpp>
#include <glm/ext/vector_uint4_sized.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <span>
#include <vector>

namespace corvane {

class Texture;

/// An upright rectangle, y up.
struct UiBox {
  glm::vec2 min{0};
  glm::vec2 max{0};

  glm::vec2 Size() const { return max - min; }
  /// The point at a fraction of each side: (0, 0) is the bottom left corner.
  glm::vec2 At(glm::vec2 fraction) const { return min + Size() * fraction; }
  bool Empty() const { return !(min.x < max.x && min.y < max.y); }
  bool Contains(glm::vec2 point) const {
    return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
  }
  UiBox Intersection(const UiBox& other) const {
    return {glm::max(min, other.min), glm::min(max, other.max)};
  }
  UiBox Union(const UiBox& other) const {
    return {glm::min(min, other.min), glm::max(max, other.max)};
  }
  bool operator==(const UiBox&) const = default;
};

/// The texture coordinates of a whole picture.
inline constexpr UiBox kWholePicture{{0, 0}, {1, 1}};

/// sRGB with straight alpha, 8 bits to a channel.
using UiColor = glm::u8vec4;

/// From channels of 0 to 1.
inline UiColor ToUiColor(const glm::vec4& color) {
  return UiColor(glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f);
}

struct UiVertex {
  glm::vec3 position{0};  ///< In the graphic's own units. z moves nothing; the shading may read it.
  UiColor color{255};
  glm::vec2 uv{0};  ///< 0 to 1; (0, 0) is the picture's bottom left corner.
  glm::vec2 channel1{0};
  glm::vec2 channel2{0};
  glm::vec2 channel3{0};
  glm::vec3 normal{0};
};

enum class UiShading {
  /// The colour, times the texture when there is one.
  Picture,
  /// The colour, covered as the glyph atlas says.
  Glyphs,
  /// An anti-aliased rounded rectangle. `channel1` is the whole rectangle's size and `uv` the
  /// corner's place in it; `channel2` is the corner radius and the border's width. `channel3` says
  /// what the quad draws:
  /// - (0, 0): the fill, with the texture;
  /// - (1, 0): the border, with the texture when `position.z` is 1;
  /// - (0, 1): a shadow that fades out over the outer `position.z` units of the quad.
  Rounded,
};

/// What one graphic draws: quads of four vertices in the order bottom left, top left, top right,
/// bottom right, each drawn as the triangles (0, 1, 2) and (2, 3, 0).
struct UiMesh {
  std::vector<UiVertex> vertices;
  std::shared_ptr<const Texture> texture;
  UiShading shading = UiShading::Picture;

  /// Appends a quad and returns its vertices, valid until the next one.
  std::span<UiVertex, 4> AddQuad(const UiBox& box, UiColor color, const UiBox& uv = kWholePicture) {
    for (const glm::vec2 corner : {glm::vec2(0, 0), {0, 1}, {1, 1}, {1, 0}}) {
      vertices.push_back({glm::vec3(glm::mix(box.min, box.max, corner), 0), color,
                          glm::mix(uv.min, uv.max, corner)});
    }
    return std::span(vertices).last<4>();
  }
};

}  // namespace corvane
