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

bool IsOpaque(const Image& image) {
  return std::ranges::all_of(image.Pixels(), [](Pixel pixel) { return pixel.a == 255; });
}

void SetParameter(GLenum name, GLint value) { glTexParameteri(GL_TEXTURE_2D, name, value); }

/// Sends `size` pixels to `at` of the bound texture, from rows that lie `rowLength` pixels apart.
void UploadRows(glm::ivec2 at, glm::ivec2 size, GLenum format, const void* first, int rowLength) {
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, rowLength);
  glTexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y, size.x, size.y, format, GL_UNSIGNED_BYTE, first);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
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
  const auto longest = static_cast<unsigned>(std::max(size_.x, size_.y));
  glTexStorage2D(GL_TEXTURE_2D, options_.mipmaps ? static_cast<int>(std::bit_width(longest)) : 1,
                 SingleChannel() ? GL_R8 : GL_RGBA8, size_.x, size_.y);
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

void Texture::UploadChanged() const {
  const glm::ivec2 at(changed_);
  const glm::ivec2 size = glm::ivec2(changed_.z, changed_.w) - at;
  changed_ = glm::ivec4(0);
  if (SingleChannel()) {
    UploadRows(at, size, GL_RED, values_.data() + at.y * size_.x + at.x, size_.x);
  } else if (opaque_) {
    UploadRows(at, size, GL_RGBA, &Pixels().At(at.x, at.y), size_.x);
  } else {
    Image part(size.x, size.y);
    part.Paste(Pixels(), -at.x, -at.y);
    Premultiply(part.Pixels());
    UploadRows(at, size, GL_RGBA, part.Pixels().data(), size.x);
  }
  if (options_.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  if (!file_.empty()) image_ = {};
}

}  // namespace corvane
