#include "engine/gfx/texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cassert>
#include <cstddef>
#include <utility>

#include "engine/gfx/memory_pages.h"
#include "engine/gfx/png.h"

namespace corvane {
namespace {

// Textures are made on worker threads and belong to no module, so the process counts them.
std::atomic<int> liveCount = 0;

/// Down to a 32nd of the size.
constexpr int kMaxLevels = 6;

bool IsOpaque(const Image& image) {
  return std::ranges::all_of(image.Pixels(), [](Pixel pixel) { return pixel.a == 255; });
}

void SetParameter(GLenum name, GLint value) { glTexParameteri(GL_TEXTURE_2D, name, value); }

/// Writes to `half` a picture half as wide and high as `pixels`, a picture of `size` with sides of
/// at least 2, each pixel the mean of four. `half` may be `pixels`, whose start it then overwrites.
void Halve(const Pixel* pixels, glm::ivec2 size, Pixel* half) {
  for (int y = 0; y < size.y / 2; ++y) {
    const Pixel* upper = pixels + std::ptrdiff_t{2} * y * size.x;
    const Pixel* lower = upper + size.x;
    for (int x = 0; x + 1 < size.x; x += 2) {
      // Two channels at a time, each with eight spare bits for the sum.
      constexpr std::uint32_t kPair = 0x00FF00FF;
      std::uint32_t even = 0x00020002, odd = even;
      for (const Pixel pixel : {upper[x], upper[x + 1], lower[x], lower[x + 1]}) {
        even += std::bit_cast<std::uint32_t>(pixel) & kPair;
        odd += (std::bit_cast<std::uint32_t>(pixel) >> 8) & kPair;
      }
      *half++ = std::bit_cast<Pixel>(((even >> 2) & kPair) | (((odd >> 2) & kPair) << 8));
    }
  }
}

Image Halved(const Image& image) {
  Image half(image.Width() / 2, image.Height() / 2);
  Halve(image.Pixels().data(), {image.Width(), image.Height()}, half.Pixels().data());
  return half;
}

void SendLevel(int level, const Image& image) {
  glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, image.Width(), image.Height(), GL_RGBA,
                  GL_UNSIGNED_BYTE, image.Pixels().data());
}

/// Frees `image` with its pages, which a worker's heap would otherwise keep.
void Drop(Image& image) {
  ReturnPages(image.Pixels().data(), image.Pixels().size_bytes());
  image = {};
}

/// Sends `image` to the bound texture, and its halves to the smaller of its `levels`. They are made
/// in place, since fresh memory costs more than the averaging; glGenerateMipmap would stall a
/// software rasteriser for several frames.
void UploadLevels(Image image, int levels) {
  Pixel* pixels = image.Pixels().data();
  glm::ivec2 size(image.Width(), image.Height());
  for (int level = 0; level < levels; ++level, size /= 2) {
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    if (level + 1 < levels) Halve(pixels, size, pixels);
  }
  ReturnPages(pixels, image.Pixels().size_bytes());
}

}  // namespace

Texture::Texture(Image image, TextureOptions options)
    : options_(options),
      size_(image.Width(), image.Height()),
      opaque_(IsOpaque(image)),
      image_(std::move(image)) {
  assert(!image_.Empty());
  ++liveCount;
}

Texture::~Texture() { --liveCount; }

std::shared_ptr<Texture> Texture::FromPng(std::span<const std::uint8_t> bytes,
                                          TextureOptions options) {
  auto texture = std::make_shared<Texture>(DecodePng(bytes), options);
  texture->file_.assign(bytes.begin(), bytes.end());
  return texture;
}

int Texture::LiveCount() { return liveCount; }

const Image& Texture::Pixels() const {
  if (image_.Empty()) image_ = DecodePng(file_);
  return image_;
}

void Texture::Bind(Gpu& gpu) const {
  if (texture_) {
    glBindTexture(GL_TEXTURE_2D, texture_.Name());
  } else {
    Create(gpu);
  }
}

void Texture::PrepareUpload() {
  if (prepared_ || image_.Empty()) return;
  if (!opaque_) {
    premultiplied_ = image_;
    Premultiply(premultiplied_.Pixels());
  }
  const int levels = LevelCount();
  smaller_.reserve(static_cast<std::size_t>(levels - 1));
  const Image* level = opaque_ ? &image_ : &premultiplied_;
  for (int next = 1; next < levels; ++next) level = &smaller_.emplace_back(Halved(*level));
  prepared_ = true;
}

int Texture::LevelCount() const {
  const auto shortest = static_cast<unsigned>(std::min(size_.x, size_.y));
  return options_.mipmaps ? std::min(static_cast<int>(std::bit_width(shortest)), kMaxLevels) : 1;
}

void Texture::Create(Gpu& gpu) const {
  texture_ = GlObject(gpu, GlObject::Kind::Texture);
  glBindTexture(GL_TEXTURE_2D, texture_.Name());
  const int levels = LevelCount();
  glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, size_.x, size_.y);
  // Blending two levels would double the cost of every sample for little that the eye can see.
  SetParameter(GL_TEXTURE_MIN_FILTER, options_.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    SetParameter(axis, options_.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (std::exchange(prepared_, false)) {
    SendLevel(0, opaque_ ? image_ : premultiplied_);
    for (int level = 1; level < levels; ++level) SendLevel(level, smaller_[level - 1]);
    for (Image& image : smaller_) Drop(image);
    smaller_.clear();
    Drop(premultiplied_);
    if (!file_.empty()) Drop(image_);
    return;
  }
  const Image& decoded = Pixels();
  Image image = file_.empty() ? Image(decoded) : std::exchange(image_, {});
  if (!opaque_) Premultiply(image.Pixels());
  UploadLevels(std::move(image), levels);
}

}  // namespace corvane
