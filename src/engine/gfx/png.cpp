/*
 * Converts between PNG files in memory and RGBA images through libpng's simplified API, turning
 * its failures into errors that carry its message.
 */
#include "engine/gfx/png.h"

#include <png.h>

#include "engine/core/error.h"

namespace corvane {
namespace {

/// libpng's state for one picture, freed however the work ends.
struct PngState : png_image {
  // libpng expects the structure zeroed except for its version.
  PngState() : png_image() { version = PNG_IMAGE_VERSION; }
  // A copy would free the same libpng state twice.
  PngState(const PngState&) = delete;
  PngState& operator=(const PngState&) = delete;
  ~PngState() { png_image_free(this); }

  void Check(int succeeded, const char* fault) const {
    if (succeeded == 0) Fail("{}: {}", fault, static_cast<const char*>(message));
  }
};

}  // namespace

Image DecodePng(std::span<const std::uint8_t> bytes) {
  constexpr const char* kFault = "not a readable PNG picture";
  if (bytes.empty()) Fail("{}: it is empty", kFault);
  PngState png;
  png.Check(png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()), kFault);
  // Set between the two calls: the first fills in the file's own format, and the second converts
  // to this one.
  png.format = PNG_FORMAT_RGBA;
  // Takes 16-bit files that don't state their encoding as sRGB, not linear.
  png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
  Image image(static_cast<int>(png.width), static_cast<int>(png.height));
  png.Check(png_image_finish_read(&png, nullptr, image.Pixels().data(), 0, nullptr), kFault);
  return image;
}

std::vector<std::uint8_t> EncodePng(const Image& image) {
  PngState png;
  png.width = static_cast<png_uint_32>(image.Width());
  png.height = static_cast<png_uint_32>(image.Height());
  png.format = PNG_FORMAT_RGBA;
  // An upper bound; the write replaces it with the size used.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
  std::vector<std::uint8_t> bytes(size);
  png.Check(
      png_image_write_to_memory(&png, bytes.data(), &size, 0, image.Pixels().data(), 0, nullptr),
      "cannot encode a PNG picture");
  bytes.resize(size);
  bytes.shrink_to_fit();
  return bytes;
}

}  // namespace corvane
