#include "engine/gfx/ui_pictures.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/gfx/texture.h"

namespace corvane {
namespace {

/// Calls `add(index, weight)` for the source cells that lie under one of `to` cells laid over
/// `from`; the weights sum to 1.
template <typename Add>
void ForCovered(int cell, int from, int to, Add add) {
  const int begin = cell * from;
  const int end = begin + from;
  for (int index = begin / to; index * to < end; ++index) {
    const int overlap = std::min(end, (index + 1) * to) - std::max(begin, index * to);
    add(index, static_cast<float>(overlap) / static_cast<float>(from));
  }
}

/// The picture averaged down to `size`, premultiplied, inside a one-texel copy of its edges.
std::vector<UiColor> ReduceWithMargin(const Image& source, glm::ivec2 size) {
  std::vector<UiColor> result;
  result.reserve(static_cast<size_t>((size.x + 2) * (size.y + 2)));
  std::vector<glm::vec4> row(static_cast<size_t>(source.Width()));
  for (int y = -1; y <= size.y; ++y) {
    std::ranges::fill(row, glm::vec4(0));
    ForCovered(std::clamp(y, 0, size.y - 1), source.Height(), size.y, [&](int line, float weight) {
      const Pixel* pixel = &source.At(0, line);
      for (glm::vec4& sum : row) {
        if (pixel->a != 0) sum += glm::vec4(pixel->r, pixel->g, pixel->b, 255) * (pixel->a * weight);
        ++pixel;
      }
    });
    for (int x = -1; x <= size.x; ++x) {
      glm::vec4 sum(0);
      ForCovered(std::clamp(x, 0, size.x - 1), source.Width(), size.x,
                 [&](int column, float weight) { sum += row[static_cast<size_t>(column)] * weight; });
      result.emplace_back(sum * (1.0f / 255) + 0.5f);
    }
  }
  return result;
}

}  // namespace

std::optional<UiBox> UiPictures::Find(const std::shared_ptr<const Texture>& texture,
                                      glm::vec2 drawnSize) {
  const glm::ivec2 size(glm::clamp(glm::round(drawnSize), glm::vec2(1), glm::vec2(texture->Size())));
  const int largest = atlas_.size().y / 6;
  if (size.x > largest || size.y > largest) return std::nullopt;

  if (std::exchange(generation_, atlas_.generation()) != atlas_.generation()) copies_.clear();
  Copy& copy = copies_[{texture.get(), size.x, size.y}];
  if (!copy.source.expired() && copy.revision == texture->Revision()) return copy.place;

  const std::vector<UiColor> texels = ReduceWithMargin(texture->Pixels(), size);
  const auto at = atlas_.Add(size + 2, {&texels.front().x, texels.size() * sizeof(UiColor)});
  if (!at) return std::nullopt;
  const glm::vec2 extent(atlas_.size());
  copy = {texture, texture->Revision(), {glm::vec2(*at + 1) / extent, glm::vec2(*at + 1 + size) / extent}};
  return copy.place;
}

}  // namespace corvane
