/*
 * Shrinks a picture to the size it is drawn at, stores it in the atlas and remembers its place.
 * Find rounds the size to whole pixels, at most the texture's own, and answers from `copies_`
 * while the atlas generation and the source texture live on. Otherwise ReduceWithMargin filters
 * down and then across with the weights of AreaFilter, and the result goes into the atlas.
 */
#include "engine/gfx/ui_pictures.h"

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include "engine/gfx/texture.h"

namespace corvane {
namespace {

/// The weights of one output cell add up to this.
constexpr int kWhole = 256;

struct Tap {
  int source;
  uint32_t weight;
};

/// Which of `from` source cells lie under each of `to` cells, and under a margin of one at each end
/// that repeats its neighbour.
class AreaFilter {
 public:
  // Measures in parts of 1/`to` source cell, so that one output cell spans `from` parts and
  // integers suffice. Each weight is the difference of two running totals, so they add up to
  // exactly 256 despite rounding: from 3 cells to 2, the first output cell takes 170 of cell 0 and
  // 86 of cell 1.
  AreaFilter(int from, int to) {
    for (int cell = -1; cell <= to; ++cell) {
      const int begin = std::clamp(cell, 0, to - 1) * from;
      for (int source = begin / to, given = 0; given < kWhole; ++source) {
        const int reached = std::min((source + 1) * to - begin, from) * kWhole / from;
        taps_.push_back({source, static_cast<uint32_t>(reached - std::exchange(given, reached))});
      }
      bounds_.push_back(taps_.size());
    }
  }

  size_t CellCount() const { return bounds_.size() - 1; }
  std::span<const Tap> Taps(size_t cell) const {
    return std::span(taps_).subspan(bounds_[cell], bounds_[cell + 1] - bounds_[cell]);
  }

 private:
  std::vector<Tap> taps_;
  std::vector<size_t> bounds_{0};
};

/// Weighted channels, two to a word, which halves the multiplications: 255 * 255 * kWhole * kWhole
/// just fits 32 bits.
struct Sum {
  uint64_t redGreen = 0;
  uint64_t blueAlpha = 0;

  void Add(const Sum& other, uint32_t weight) {
    redGreen += other.redGreen * weight;
    blueAlpha += other.blueAlpha * weight;
  }
  UiColor Average() const {
    // Takes out the factor of 255 and both filters' weights, rounding to nearest. The largest sum,
    // 4261478400, still fits 32 bits with half a unit added.
    constexpr uint32_t kUnit = 255 * kWhole * kWhole;
    const auto low = [](uint64_t word) {
      return (static_cast<uint32_t>(word) + kUnit / 2) / kUnit;
    };
    return {low(redGreen), low(redGreen >> 32), low(blueAlpha), low(blueAlpha >> 32)};
  }
};

/// The picture averaged down to `size`, premultiplied, inside a one-texel copy of its edges.
std::vector<UiColor> ReduceWithMargin(const Image& source, glm::ivec2 size) {
  const AreaFilter across(source.Width(), size.x);
  const AreaFilter down(source.Height(), size.y);
  std::vector<UiColor> result;
  result.reserve(across.CellCount() * down.CellCount());
  std::vector<Sum> row(static_cast<size_t>(source.Width()));
  for (size_t y = 0; y < down.CellCount(); ++y) {
    std::ranges::fill(row, Sum{});
    for (const auto [line, weight] : down.Taps(y)) {
      const Pixel* next = &source.At(0, line);
      for (Sum& sum : row) {
        const Pixel pixel = *next++;
        // Colour is weighted by alpha, so transparent pixels lend none; the 255 in alpha's place
        // lets one divisor serve all four channels.
        sum.Add({pixel.r | uint64_t{pixel.g} << 32, pixel.b | uint64_t{255} << 32},
                pixel.a * weight);
      }
    }
    for (size_t x = 0; x < across.CellCount(); ++x) {
      Sum sum;
      for (const auto [column, weight] : across.Taps(x))
        sum.Add(row[static_cast<size_t>(column)], weight);
      result.push_back(sum.Average());
    }
  }
  return result;
}

}  // namespace

std::optional<UiBox> UiPictures::Find(const std::shared_ptr<const Texture>& texture,
                                      glm::vec2 drawnSize) {
  const glm::ivec2 size(
      glm::clamp(glm::round(drawnSize), glm::vec2(1), glm::vec2(texture->Size())));
  const int largest = atlas_.size().y / 6;
  if (size.x > largest || size.y > largest) return std::nullopt;

  if (std::exchange(generation_, atlas_.generation()) != atlas_.generation()) copies_.clear();
  Copy& copy = copies_[{texture.get(), size.x, size.y}];
  // A new entry has no source and counts as expired, as does one whose texture is gone.
  if (!copy.source.expired()) return copy.place;

  const std::vector<UiColor> texels = ReduceWithMargin(texture->Pixels(), size);
  const auto at = atlas_.Add(size + 2, {&texels.front().x, texels.size() * sizeof(UiColor)});
  if (!at) return std::nullopt;
  const glm::vec2 extent(atlas_.size());
  // The place leaves out the margin, so linear filtering at the rim reads a copied edge, not a
  // neighbour's texels.
  copy = {texture, {glm::vec2(*at + 1) / extent, glm::vec2(*at + 1 + size) / extent}};
  return copy.place;
}

}  // namespace corvane
