/*
 * Turns meshes into quads in pixels and groups them by state while keeping the order of those that
 * overlap. Add converts each quad and passes it to AddQuad, for rounded meshes by way of AddShape,
 * which may cut it into a frame and a plain middle. AddQuad clips, decides on blending and notes
 * runs of equal state in `pieces_`, which Finish sorts into batches. A rebuild is Clear, the Adds
 * from back to front, then Finish; until then `batches` and `quads` show the last result.
 */
#include "engine/gfx/ui_batches.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>
#include <optional>
#include <utility>

#include "engine/gfx/texture.h"
#include "engine/gfx/ui_pictures.h"

namespace corvane {
namespace {

using Program = UiBatches::Program;
using Quad = UiBatches::Quad;
using Vertex = UiBatches::Vertex;

/// From this many pixels on, a cheaper shader or no blending pays for one more draw call.
constexpr float kLargeArea = 128 * 128;
/// The ring width of a shape that has no hole.
constexpr float kFilled = 1e5f;

bool IsBorder(const UiVertex& vertex) { return vertex.channel3.x > 0; }
bool IsShadow(const UiVertex& vertex) { return vertex.channel3.y > 0; }

bool ShowsTexture(const UiMesh& mesh, const UiVertex& vertex) {
  if (!mesh.texture || mesh.shading != UiShading::Rounded) return mesh.texture != nullptr;
  return IsBorder(vertex) ? vertex.position.z > 0 : !IsShadow(vertex);
}

// `edge` comes from `a` alone, since AddShape gives the four corners of a quad the same one.
Vertex Mix(const Vertex& a, const Vertex& b, float t) {
  const auto mix = [t](const auto& from, const auto& to) { return from + (to - from) * t; };
  return {mix(a.position, b.position), mix(a.uv, b.uv), mix(a.color, b.color),
          mix(a.shape, b.shape), a.edge};
}

/// The part of a quad between two fractions of its sides.
Quad Part(const Quad& quad, const UiBox& part) {
  const auto at = [&](float x, float y) {
    return Mix(Mix(quad[0], quad[3], x), Mix(quad[1], quad[2], x), y);
  };
  return {at(part.min.x, part.min.y), at(part.min.x, part.max.y), at(part.max.x, part.max.y),
          at(part.max.x, part.min.y)};
}

/// The fractions of the way from `from` to `to` that lie inside `box`.
UiBox FractionsInside(const UiBox& box, glm::vec2 from, glm::vec2 to) {
  // An axis may run backwards, as in a mirrored placement, so the two ends are put in order: for
  // 20 to 60 on the way from 100 to 0, `a` is 0.8, `b` is 0.4, and the result is 0.4 to 0.8.
  const glm::vec2 a = (box.min - from) / (to - from);
  const glm::vec2 b = (box.max - from) / (to - from);
  return UiBox{glm::min(a, b), glm::max(a, b)}.Intersection(kWholePicture);
}

UiBox BoundsOf(const Quad& quad) {
  UiBox bounds{quad[0].position, quad[0].position};
  for (const Vertex& vertex : quad) bounds = bounds.Union({vertex.position, vertex.position});
  return bounds;
}

float Area(const UiBox& box) { return box.Size().x * box.Size().y; }

/// How large the whole texture appears, in units, going by the least reduced quad on each axis.
glm::vec2 DrawnSize(const UiMesh& mesh) {
  glm::vec2 size(0);
  for (size_t i = 0; i < mesh.vertices.size(); i += 4) {
    const UiVertex& from = mesh.vertices[i];
    const UiVertex& to = mesh.vertices[i + 2];
    if (!ShowsTexture(mesh, from)) continue;
    // A quad 32 units wide that shows u from 0 to 0.5 makes the whole texture 64 wide. The floor
    // avoids a division by zero where uv is constant.
    const glm::vec2 span = glm::max(glm::abs(to.uv - from.uv), 1e-6f);
    const glm::vec2 scale = glm::abs(glm::vec2(to.position - from.position)) / span;
    // The stretched middle of a sliced picture says nothing about its corners.
    size = size == glm::vec2(0) ? scale : glm::min(size, scale);
  }
  return size;
}

}  // namespace

std::optional<glm::vec2> UiTransform::Undo(glm::vec2 point) const {
  if (glm::determinant(linear) == 0) return std::nullopt;
  return glm::inverse(linear) * (point - offset);
}

UiBox UiTransform::Bounds(const UiBox& box) const {
  const glm::vec2 center = (*this)(box.At(glm::vec2(0.5f)));
  const glm::vec2 half = glm::abs(box.Size()) * 0.5f;
  const glm::vec2 reach = glm::abs(linear[0]) * half.x + glm::abs(linear[1]) * half.y;
  return {center - reach, center + reach};
}

void UiBatches::Clear() {
  added_.clear();
  pieces_.clear();
}

void UiBatches::Add(const UiMesh& mesh, const UiPlacement& placement, float pixelsPerUnit,
                    UiPictures& pictures) {
  firstPieceOfMesh_ = pieces_.size();
  const std::optional<UiBox> copy =
      mesh.texture ? pictures.Find(mesh.texture, DrawnSize(mesh) * pixelsPerUnit) : std::nullopt;
  const UiBox picture = copy.value_or(kWholePicture);

  for (size_t first = 0; first + 4 <= mesh.vertices.size(); first += 4) {
    const auto source = std::span(mesh.vertices).subspan(first).first<4>();
    Quad quad{};
    for (size_t i = 0; i < 4; ++i) {
      const glm::vec4 color = glm::vec4(source[i].color) * (1.0f / 255);
      quad[i].position = placement.toPixels(source[i].position);
      // A mesh counts v from the bottom, the picture's box from the top: v 0.25 is read at 0.75.
      quad[i].uv = picture.At({source[i].uv.x, 1 - source[i].uv.y});
      // Alpha scales all four channels: red with alpha 128 under a placement alpha of 0.5 gives
      // about (0.25, 0, 0, 0.25).
      quad[i].color = glm::vec4(glm::vec3(color), 1) * (color.a * placement.alpha);
    }
    if (std::ranges::all_of(quad, [](const Vertex& v) { return v.color.a <= 0; })) continue;

    State state{mesh.shading == UiShading::Glyphs ? Program::Glyphs : Program::Color};
    if (ShowsTexture(mesh, source[0])) {
      // A copy in the atlas leaves the texture null, so that quads of different pictures have
      // equal states and can share a batch.
      state = {Program::Picture, Blend::Alpha, copy ? nullptr : mesh.texture.get()};
    }
    if (mesh.shading == UiShading::Rounded) {
      AddShape(quad, state, source, placement);
    } else {
      AddQuad(quad, state, placement);
    }
  }
}

void UiBatches::AddShape(Quad quad, State state, std::span<const UiVertex, 4> source,
                         const UiPlacement& placement) {
  const UiVertex& first = source[0];
  const glm::vec2 scale(glm::length(placement.toPixels.linear[0]),
                        glm::length(placement.toPixels.linear[1]));
  const float pixels = std::min(scale.x, scale.y);
  const float border = first.channel2.y * pixels;
  if (IsBorder(first) && border <= 0) return;

  const bool shadow = IsShadow(first);
  const glm::vec2 size =
      (shadow ? glm::vec2(source[2].position - first.position) : first.channel1) * scale;
  const float softness = shadow ? std::max(first.position.z * pixels, 1.0f) : 1.0f;
  // A fill ends under its border, or its colour would fringe the border's outer edge.
  const float inset = shadow ? softness / 2 : IsBorder(first) ? 0 : std::min(border, 0.5f);
  // The shader centres the soft edge on the outline, so a shadow's outline moves in by half its
  // softness: 40 pixels wide with softness 10 gives a half of 15, and the fade ends at 20, the
  // quad's edge.
  const glm::vec2 half = glm::max(size * 0.5f - inset, 0.0f);
  const float wanted = std::max(first.channel2.x * pixels - (shadow ? 0 : inset), 0.0f);
  const float radius = std::min({wanted, half.x, half.y});
  for (size_t i = 0; i < 4; ++i) {
    const glm::vec2 place = shadow ? glm::vec2(i >= 2, i == 1 || i == 2) : source[i].uv;
    quad[i].shape = {(place - 0.5f) * size, half - radius};
    quad[i].edge = {radius, IsBorder(first) ? border : kFilled, 1 / softness, shadow ? 1 : 0};
  }
  State shaped = state;
  shaped.program = state.program == Program::Picture ? Program::PictureShape : Program::Shape;

  // Only a frame needs the shape's shader: the middle of a border is empty, and that of a fill
  // plain.
  const float depth = IsBorder(first) ? border : 0;
  constexpr float kCornerCut = 0.3f;
  // Within this middle the shape covers fully. Set in by 0.3 of the radius on both axes, its
  // corner lies 0.7 * 1.414 = 0.99 radii from the arc's centre, just inside. At scale 1, a 400 by
  // 300 fill with radius 20 and no border gives 200 - 6 - 1 = 193 and 150 - 6 - 1 = 143.
  const glm::vec2 core = half - depth - std::max(radius - depth, 0.0f) * kCornerCut - softness;
  const UiBox middle = FractionsInside({-core, core}, quad[0].shape, quad[2].shape);
  const float worthwhile = IsBorder(first) ? kLargeArea / 16 : kLargeArea;
  if (core.x <= 0 || core.y <= 0 || 4 * core.x * core.y < worthwhile || middle.Empty()) {
    return AddQuad(quad, shaped, placement);
  }
  // Bottom and top take the full width, left and right what lies between, so that the strips do
  // not overlap and blend twice.
  for (const UiBox& side : {UiBox{{0, 0}, {1, middle.min.y}}, UiBox{{0, middle.max.y}, {1, 1}},
                            UiBox{{0, middle.min.y}, {middle.min.x, middle.max.y}},
                            UiBox{{middle.max.x, middle.min.y}, {1, middle.max.y}}}) {
    AddQuad(Part(quad, side), shaped, placement);
  }
  if (!IsBorder(first)) AddQuad(Part(quad, middle), state, placement);
}

void UiBatches::AddQuad(Quad quad, State state, const UiPlacement& placement) {
  const UiBox whole = BoundsOf(quad);
  UiBox bounds = whole.Intersection(placement.clip);
  if (bounds.Empty()) return;
  // A turned quad cannot be cut to an upright box, so it stays whole and keeps its full bounds for
  // the overlap tests.
  if (!placement.toPixels.Upright()) {
    bounds = whole;
  } else if (bounds != whole) {
    quad = Part(quad, FractionsInside(bounds, quad[0].position, quad[2].position));
  }

  // Pictures from the atlas have a null texture here and so stay blended.
  const bool covers = state.program == Program::Color || (state.program == Program::Picture &&
                                                          state.texture && state.texture->Opaque());
  if (covers && Area(bounds) >= kLargeArea &&
      std::ranges::all_of(quad, [](const Vertex& v) { return v.color.a > 0.999f; })) {
    state.blend = Blend::Opaque;
  }

  // A new mesh starts a new piece even in the same state, which keeps bounds small and overlaps
  // few.
  if (pieces_.size() == firstPieceOfMesh_ || pieces_.back().state != state) {
    pieces_.push_back({state, bounds, static_cast<uint32_t>(added_.size())});
  }
  pieces_.back().bounds = pieces_.back().bounds.Union(bounds);
  ++pieces_.back().quadCount;
  added_.push_back(quad);
}

void UiBatches::Finish() {
  batches_.clear();
  for (Piece& piece : pieces_) {
    piece.batch = ChooseBatch(piece);
    batches_[piece.batch].quadCount += piece.quadCount;
  }
  uint32_t total = 0;
  for (Batch& batch : batches_) {
    batch.firstQuad = total;
    // `quadCount` restarts at zero to serve as the write position below: counts of 3, 2 and 4 give
    // starts of 0, 3 and 5.
    total += std::exchange(batch.quadCount, 0);
  }
  sorted_.resize(total);
  for (const Piece& piece : pieces_) {
    Batch& batch = batches_[piece.batch];
    std::copy_n(added_.begin() + piece.firstQuad, piece.quadCount,
                sorted_.begin() + batch.firstQuad + batch.quadCount);
    batch.quadCount += piece.quadCount;
  }
}

/// The first batch of the piece's state that is not drawn before anything the piece covers.
uint32_t UiBatches::ChooseBatch(const Piece& piece) {
  // Sharing a batch with a piece underneath is fine, since quads keep their order within it. Take
  // colour A, glyphs B over A, then colour C: C joins A in batch 0 when it is clear of B, but
  // opens batch 2 when it overlaps B.
  uint32_t batch = 0;
  for (const Piece* earlier = pieces_.data(); earlier != &piece; ++earlier) {
    if (earlier->batch > batch && !earlier->bounds.Intersection(piece.bounds).Empty()) {
      batch = earlier->batch;
    }
  }
  while (batch < batches_.size() && batches_[batch].state != piece.state) ++batch;
  if (batch == batches_.size()) batches_.push_back({piece.state});
  return batch;
}

}  // namespace corvane
