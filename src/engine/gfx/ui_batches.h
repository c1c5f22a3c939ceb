#pragma once

#include <array>
#include <cstdint>
#include <glm/mat2x2.hpp>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/gfx/gpu.h"
#include "engine/gfx/ui_mesh.h"

namespace corvane {

class UiPictures;

/// A map of the plane: `linear`, then `offset`.
struct UiTransform {
  glm::mat2 linear{1};
  glm::vec2 offset{0};

  glm::vec2 operator()(glm::vec2 point) const { return linear * point + offset; }
  /// `inner` first, then this.
  UiTransform operator*(const UiTransform& inner) const {
    return {linear * inner.linear, (*this)(inner.offset)};
  }
  /// The point that is mapped to `point`; none at scale zero.
  std::optional<glm::vec2> Undo(glm::vec2 point) const;
  /// Whether upright rectangles stay upright.
  bool Upright() const { return linear[0].y == 0 && linear[1].x == 0; }
  /// The upright bounds of the image of `box`.
  UiBox Bounds(const UiBox& box) const;
  bool operator==(const UiTransform&) const = default;
};

/// Where and how a mesh is drawn.
struct UiPlacement {
  UiTransform toPixels;
  UiBox clip;  ///< In pixels. Upright quads are cut to it; others are only dropped outside it.
  float alpha = 1;

  bool operator==(const UiPlacement&) const = default;
};

/// The meshes of one canvas as vertices in pixels, in as few draw calls as their overlaps allow.
/// Makes no GL call, and allocates nothing once it has held a scene as large.
class UiBatches {
 public:
  enum class Program : uint8_t { Color, Picture, Glyphs, Shape, PictureShape };

  struct Vertex {
    glm::vec2 position;
    glm::vec2 uv;
    glm::vec4 color;  ///< Premultiplied.
    glm::vec4 shape;  ///< From the shape's centre; half its size less the radius. In pixels.
    glm::vec4 edge;   ///< Radius, ring width, 1 / the edge's width, 1 for a shadow's falloff.
  };
  using Quad = std::array<Vertex, 4>;

  /// What the quads of one draw call share.
  struct State {
    Program program = Program::Color;
    Blend blend = Blend::Alpha;
    const Texture* texture = nullptr;  ///< Null: the program's atlas, if it samples at all.

    bool operator==(const State&) const = default;
  };
  struct Batch {
    State state;
    uint32_t firstQuad = 0;
    uint32_t quadCount = 0;
  };

  void Clear();
  /// Adds a mesh over those before it. Its texture must live as long as the batches are drawn.
  void Add(const UiMesh& mesh, const UiPlacement& placement, float pixelsPerUnit,
           UiPictures& pictures);
  /// Sorts what was added into `batches` and `quads`.
  void Finish();

  std::span<const Batch> batches() const { return batches_; }
  std::span<const Quad> quads() const { return sorted_; }

 private:
  /// Consecutive quads of one mesh in one state.
  struct Piece {
    State state;
    UiBox bounds;
    uint32_t firstQuad = 0;
    uint32_t quadCount = 0;
    uint32_t batch = 0;
  };

  void AddShape(Quad quad, State state, std::span<const UiVertex, 4> source,
                const UiPlacement& placement);
  void AddQuad(Quad quad, State state, const UiPlacement& placement);
  uint32_t ChooseBatch(const Piece& piece);

  std::vector<Quad> added_;
  std::vector<Piece> pieces_;
  size_t firstPieceOfMesh_ = 0;
  std::vector<Batch> batches_;
  std::vector<Quad> sorted_;
};

}  // namespace corvane
