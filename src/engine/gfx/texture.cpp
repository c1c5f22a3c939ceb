#include "engine/gfx/texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cassert>
#include <utility>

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

/// Half as wide and high, each pixel the mean of four; both sides are at least 2.
Image Halved(const Image& image) {
  Image half(image.Width() / 2, image.Height() / 2);
  for (int y = 0; y < half.Height(); ++y) {
    for (int x = 0; x < half.Width(); ++x) {
      // Two channels at a time, each with eight spare bits for the sum.
      constexpr std::uint32_t kPair = 0x00FF00FF;
      std::uint32_t even = 0x00020002, odd = even;
      for (const Pixel pixel : {image.At(2 * x, 2 * y), image.At(2 * x + 1, 2 * y),
                                image.At(2 * x, 2 * y + 1), image.At(2 * x + 1, 2 * y + 1)}) {
        even += std::bit_cast<std::uint32_t>(pixel) & kPair;
        odd += (std::bit_cast<std::uint32_t>(pixel) >> 8) & kPair;
      }
      half.At(x, y) = std::bit_cast<Pixel>(((even >> 2) & kPair) | (((odd >> 2) & kPair) << 8));
    }
  }
  return half;
}

/// Sends `image` to the bound texture, and its halves to the smaller of its `levels`.
/// glGenerateMipmap would stall a software rasteriser for several frames.
void UploadLevels(const Image& image, int levels, int level = 0) {
  glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, image.Width(), image.Height(), GL_RGBA,
                  GL_UNSIGNED_BYTE, image.Pixels().data());
  if (level + 1 < levels) UploadLevels(Halved(image), levels, level + 1);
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

void Texture::Create(Gpu& gpu) const {
  texture_ = GlObject(gpu, GlObject::Kind::Texture);
  glBindTexture(GL_TEXTURE_2D, texture_.Name());
  const auto shortest = static_cast<unsigned>(std::min(size_.x, size_.y));
  const int levels =
      options_.mipmaps ? std::min(static_cast<int>(std::bit_width(shortest)), kMaxLevels) : 1;
  glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, size_.x, size_.y);
  // Blending two levels would double the cost of every sample for little that the eye can see.
  SetParameter(GL_TEXTURE_MIN_FILTER, options_.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    SetParameter(axis, options_.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (opaque_) {
    UploadLevels(Pixels(), levels);
  } else {
    Image premultiplied = Pixels();
    Premultiply(premultiplied.Pixels());
    UploadLevels(premultiplied, levels);
  }
  if (!file_.empty()) image_ = {};
}

}  // namespace corvane
