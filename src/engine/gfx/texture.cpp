#include "engine/gfx/texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cassert>
#include <glm/common.hpp>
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

/// Sends `image` to `at` of the bound texture, and its halves to the smaller of its `levels`.
/// glGenerateMipmap would stall a software rasteriser for several frames, and redo the whole
/// texture.
void UploadLevels(const Image& image, glm::ivec2 at, int levels, int level = 0) {
  glTexSubImage2D(GL_TEXTURE_2D, level, at.x, at.y, image.Width(), image.Height(), GL_RGBA,
                  GL_UNSIGNED_BYTE, image.Pixels().data());
  if (level + 1 < levels && std::min(image.Width(), image.Height()) > 1) {
    UploadLevels(Halved(image), at / 2, levels, level + 1);
  }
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

Texture::Texture(int width, int height)
    : options_{.mipmaps = false},
      size_(width, height),
      values_(static_cast<std::size_t>(width * height)) {
  assert(width > 0 && height > 0);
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
  assert(!SingleChannel());
  if (image_.Empty()) image_ = DecodePng(file_);
  return image_;
}

void Texture::Update(int x, int y, const Image& image) {
  Pixels();
  file_.clear();
  image_.Paste(image, x, y);
  opaque_ = opaque_ && IsOpaque(image);
  MarkChanged(x, y, image.Width(), image.Height());
}

void Texture::Update(int x, int y, int width, int height, std::span<const std::uint8_t> values) {
  assert(SingleChannel() && std::ssize(values) == width * height);
  MarkChanged(x, y, width, height);
  for (int row = 0; row < height; ++row) {
    std::copy_n(values.begin() + row * width, width, values_.begin() + (y + row) * size_.x + x);
  }
}

void Texture::MarkChanged(int x, int y, int width, int height) {
  assert(x >= 0 && y >= 0 && x + width <= size_.x && y + height <= size_.y);
  if (width == 0 || height == 0) return;
  ++revision_;
  if (changed_ == glm::ivec4(0)) changed_ = {x, y, x, y};
  changed_ = {std::min(changed_.x, x), std::min(changed_.y, y), std::max(changed_.z, x + width),
              std::max(changed_.w, y + height)};
}

void Texture::Bind(Gpu& gpu) const {
  if (texture_) {
    glBindTexture(GL_TEXTURE_2D, texture_.Name());
  } else {
    Create(gpu);
  }
  if (changed_ != glm::ivec4(0)) UploadChanged();
}

void Texture::Create(Gpu& gpu) const {
  texture_ = GlObject(gpu, GlObject::Kind::Texture);
  glBindTexture(GL_TEXTURE_2D, texture_.Name());
  glTexStorage2D(GL_TEXTURE_2D, Levels(), SingleChannel() ? GL_R8 : GL_RGBA8, size_.x, size_.y);
  // Blending two levels would double the cost of every sample for little that the eye can see.
  SetParameter(GL_TEXTURE_MIN_FILTER, options_.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    SetParameter(axis, options_.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
  if (SingleChannel()) {
    for (const GLenum channel :
         {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
      SetParameter(channel, GL_RED);
    }
  }
  changed_ = {0, 0, size_.x, size_.y};
}

int Texture::Levels() const {
  const auto shortest = static_cast<unsigned>(std::min(size_.x, size_.y));
  return options_.mipmaps ? std::min(static_cast<int>(std::bit_width(shortest)), kMaxLevels) : 1;
}

void Texture::UploadChanged() const {
  // Whole pixels of the smallest level, so that each level follows from this part alone.
  const int block = 1 << (Levels() - 1);
  const glm::ivec2 at = glm::ivec2(changed_) / block * block;
  const glm::ivec2 size =
      glm::min((glm::ivec2(changed_.z, changed_.w) + block - 1) / block * block, size_) - at;
  changed_ = glm::ivec4(0);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (SingleChannel()) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, at.y, size_.x, size.y, GL_RED, GL_UNSIGNED_BYTE,
                    values_.data() + at.y * size_.x);
  } else if (opaque_ && size == size_) {
    UploadLevels(Pixels(), at, Levels());
  } else {
    Image part(size.x, size.y);
    part.Paste(Pixels(), -at.x, -at.y);
    Premultiply(part.Pixels());
    UploadLevels(part, at, Levels());
  }
  if (!file_.empty()) image_ = {};
}

}  // namespace corvane
