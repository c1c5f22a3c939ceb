/*
 * Draws each batch of a canvas with one call, from buffers and atlases kept on the GPU. Draw first
 * brings the vertices and the shared index buffer up to date, then sets program, texture and
 * blending per batch. Atlas bitmaps added while the list was built are uploaded when BindTexture
 * binds their atlas, so they arrive before the triangles that sample them. A refilled list has to
 * be finished and marked `changed` before Draw, or the new batches would index the old vertices.
 */
#include "engine/gfx/ui_renderer.h"

#include <algorithm>
#include <bit>
#include <string>
#include <utility>
#include <vector>

#include "engine/gfx/texture.h"

namespace corvane {
namespace {

using Program = UiBatches::Program;
using Vertex = UiBatches::Vertex;

constexpr size_t kIndicesPerQuad = 6;
constexpr int kWidestSmallScreen = 720;

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 shape;
layout(location = 4) in vec4 edge;
uniform mat4 toClip;
out vec2 vUv;
out vec4 vColor;
out vec2 vPlace;
flat out vec2 vCore;
flat out vec4 vEdge;
void main() {
  vUv = uv;
  vColor = color;
  vPlace = shape.xy;
  vCore = shape.zw;
  vEdge = edge;
  gl_Position = toClip * vec4(position, 0, 1);
})";

// `depth` is how far the pixel lies inside the rounded outline, negative outside. With a half size
// of 50 by 30 and radius 10, `vCore` is (40, 20), and the point (45, 0) gives q = (5, -20) and
// depth 10 - 5 = 5. `inside.y` takes the hole out of a ring: at ring width 5 that point gets a
// cover of 1 - 0.5. Scaling the whole result works because colours are premultiplied.
constexpr const char* kFragmentShader = R"(
uniform sampler2D picture;
in vec2 vUv;
in vec4 vColor;
in vec2 vPlace;
flat in vec2 vCore;
flat in vec4 vEdge;
out vec4 result;
void main() {
  result = vColor;
#ifdef PICTURE
  result *= texture(picture, vUv);
#endif
#ifdef GLYPHS
  result *= texture(picture, vUv).r;
#endif
#ifdef SHAPE
  vec2 q = abs(vPlace) - vCore;
  float depth = vEdge.x - length(max(q, 0.0)) - min(max(q.x, q.y), 0.0);
  vec2 inside = clamp(vec2(depth, depth - vEdge.y) * vEdge.z + 0.5, 0.0, 1.0);
  float cover = inside.x - inside.y;
  result *= cover * mix(1.0, cover * (3.0 - 2.0 * cover), vEdge.w);
#endif
})";

glm::ivec2 AtlasSize(int screenWidth) {
  return glm::ivec2(screenWidth > kWidestSmallScreen ? 2048 : 1024);
}

GpuProgram MakeProgram(const std::string& defines) {
  // `toClip` is the one uniform named here, and Draw sets it by its index 0.
  return {kVertexShader, defines + kFragmentShader, {"toClip"}};
}

std::vector<uint32_t> QuadIndices(size_t quads) {
  std::vector<uint32_t> indices;
  indices.reserve(quads * kIndicesPerQuad);
  for (uint32_t first = 0; first < quads * 4; first += 4) {
    for (const uint32_t corner : {0U, 1U, 2U, 2U, 3U, 0U}) indices.push_back(first + corner);
  }
  return indices;
}

}  // namespace

UiRenderer::UiRenderer(int screenWidth)
    : glyphs_(UiAtlas::Format::Coverage, AtlasSize(screenWidth)),
      pictures_(AtlasSize(screenWidth)),
      programs_{MakeProgram(""), MakeProgram("#define PICTURE\n"), MakeProgram("#define GLYPHS\n"),
                MakeProgram("#define SHAPE\n"), MakeProgram("#define PICTURE\n#define SHAPE\n")} {}

void UiRenderer::Draw(Gpu& gpu, UiDrawList& list, const glm::mat4& toClip, Depth depth) {
  if (list.batches.quads().empty()) return;
  BindGeometry(gpu, list);
  for (const UiBatches::Batch& batch : list.batches.batches()) {
    GpuProgram& program = programs_[static_cast<size_t>(batch.state.program)];
    program.Use(gpu);
    program.Set(0, toClip);
    BindTexture(gpu, batch.state);
    gpu.Apply({batch.state.blend, depth, Cull::None});
    gpu.DrawTriangles(IndexType::U32, batch.firstQuad * kIndicesPerQuad,
                      batch.quadCount * kIndicesPerQuad);
  }
}

void UiRenderer::BindGeometry(Gpu& gpu, UiDrawList& list) {
  const auto quads = list.batches.quads();
  if (!indices_.Ready() || indexedQuads_ < quads.size()) {
    // Grows to a power of two, so that a slowly growing canvas seldom rebuilds the indices: 100
    // quads make room for 128, which is 768 indices.
    indexedQuads_ = std::max(indexedQuads_, std::bit_ceil(quads.size()));
    indices_.UploadAll(gpu, QuadIndices(indexedQuads_));
  }
  if (std::exchange(list.changed, false) || !list.vertices.Ready()) {
    list.vertices.UploadAll(gpu, quads);
  }
  if (!list.array.Bind(gpu)) return;
  constexpr auto kFloat = VertexAttribute::Type::Float;
  list.array.AttachVertices(list.vertices, sizeof(Vertex),
                            {{0, 2, kFloat, offsetof(Vertex, position)},
                             {1, 2, kFloat, offsetof(Vertex, uv)},
                             {2, 4, kFloat, offsetof(Vertex, color)},
                             {3, 4, kFloat, offsetof(Vertex, shape)},
                             {4, 4, kFloat, offsetof(Vertex, edge)}});
  list.array.AttachIndices(indices_);
}

void UiRenderer::BindTexture(Gpu& gpu, const UiBatches::State& state) {
  // Color and Shape match no branch when the texture is null, as their shaders sample nothing.
  if (state.texture) {
    state.texture->Bind(gpu);
  } else if (state.program == Program::Glyphs) {
    glyphs_.Bind(gpu);
  } else if (state.program == Program::Picture || state.program == Program::PictureShape) {
    pictures_.atlas().Bind(gpu);
  }
}

}  // namespace corvane
