/*
 * Renders SVG text to PNG, or to an animated WebP whose frames come from number tracks written in
 * the SVG. Render draws with librsvg into a cairo surface and converts the pixels to straight
 * alpha for both encoders. For an animation, PoseSvg first replaces each track by its value at the
 * frame's time, so every frame is parsed and drawn afresh. Failures are thrown as exceptions, and
 * the Owned handles free the C libraries' objects on the way out.
 */
#include "svg_pictures.h"

#include <cairo.h>
#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <png.h>
#include <webp/encode.h>
#include <webp/mux.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <memory>
#include <span>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace corvane::bake {
namespace {

// Makes a C library's free function usable as a deleter type, so that Owned needs no stored
// function pointer.
template <auto Free>
struct Freer {
  void operator()(auto* resource) const { Free(resource); }
};
template <typename T, auto Free>
using Owned = std::unique_ptr<T, Freer<Free>>;

/// Straight-alpha RGBA, rows from the top.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

void Require(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(what);
}

void ThrowIfSet(GError* error) {
  // Takes ownership first, so the error is freed even when throwing; the exception keeps its own
  // copy of the message. Null means success and does nothing.
  const Owned<GError, g_error_free> owned(error);
  if (owned) throw std::runtime_error(owned->message);
}

const guint8* Bytes(std::string_view text) { return reinterpret_cast<const guint8*>(text.data()); }

/// Clear pixels take the picture's mean colour: black there would darken the edges when filtered.
std::vector<std::uint8_t> Unpremultiply(std::span<const std::uint32_t> argb) {
  const auto channel = [](std::uint32_t pixel, int i) { return (pixel >> (16 - 8 * i)) & 0xff; };
  std::array<std::uint64_t, 3> sum{};
  // Starts at 1 so that a wholly clear picture does not divide by zero.
  std::uint64_t coverage = 1;
  for (const std::uint32_t pixel : argb) {
    for (int i = 0; i < 3; ++i) sum[i] += channel(pixel, i);
    coverage += pixel >> 24;
  }
  std::vector<std::uint8_t> rgba;
  for (const std::uint32_t pixel : argb) {
    const std::uint32_t alpha = pixel >> 24;
    for (int i = 0; i < 3; ++i) {
      // Undoes the premultiplication, rounding to nearest: a channel of 64 at alpha 128 gives
      // (16320 + 64) / 128 = 128.
      rgba.push_back(static_cast<std::uint8_t>(alpha ? (channel(pixel, i) * 255 + alpha / 2) / alpha
                                                     : sum[i] * 255 / coverage));
    }
    rgba.push_back(static_cast<std::uint8_t>(alpha));
  }
  return rgba;
}

Bitmap Render(std::string_view svg, const SvgStyle& style) {
  GError* error = nullptr;
  const Owned<RsvgHandle, g_object_unref> handle(
      rsvg_handle_new_from_data(Bytes(svg), svg.size(), &error));
  ThrowIfSet(error);
  rsvg_handle_set_stylesheet(handle.get(), Bytes(style.css), style.css.size(), &error);
  ThrowIfSet(error);

  gboolean hasViewBox = false;
  RsvgRectangle viewBox{};
  rsvg_handle_get_intrinsic_dimensions(handle.get(), nullptr, nullptr, nullptr, nullptr,
                                       &hasViewBox, &viewBox);
  Require(hasViewBox, "the picture has no viewBox");
  // The size comes from the viewBox alone: 24 by 24 at a scale of 1.5 gives 36 by 36 pixels.
  const RsvgRectangle viewport{0, 0, std::round(viewBox.width * style.scale),
                               std::round(viewBox.height * style.scale)};
  const int width = static_cast<int>(viewport.width);
  const int height = static_cast<int>(viewport.height);

  // Starts as zeros, which is fully clear. Cairo draws straight into this memory, so it is
  // declared before the surface and outlives it.
  std::vector<std::uint32_t> argb(static_cast<std::size_t>(width) * height);
  const Owned<cairo_surface_t, cairo_surface_destroy> surface(
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(argb.data()),
                                          CAIRO_FORMAT_ARGB32, width, height, width * 4));
  const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
  rsvg_handle_render_document(handle.get(), cairo.get(), &viewport, &error);
  ThrowIfSet(error);
  // Drawing may still be pending, so it is flushed before the pixels are read directly.
  cairo_surface_flush(surface.get());
  return {width, height, Unpremultiply(argb)};
}

// Spreads the keys evenly over times 0 to 1 and blends between the two nearest. For "0 10 20" at
// 0.625 the position is 1.25, so the blend runs from 10 to 20; t = 0.25 eases to 0.156, giving
// about 11.56.
double TrackValue(std::string_view track, double time) {
  std::istringstream numbers{std::string(track)};
  const std::vector<double> keys(std::istream_iterator<double>(numbers), {});
  // Reading stops early at anything that is not a number, which leaves the stream short of its
  // end.
  if (keys.size() < 2 || !numbers.eof()) {
    throw std::runtime_error(fmt::format("the track \"{}\" needs two or more numbers", track));
  }
  const double position = time * static_cast<double>(keys.size() - 1);
  // The limit keeps key + 1 within the list at time 1, where t becomes 1 and the last key is
  // returned.
  const std::size_t key = std::min(static_cast<std::size_t>(position), keys.size() - 2);
  const double t = position - static_cast<double>(key);
  // Two keys move at constant speed; with more, each stretch eases in and out.
  return std::lerp(keys[key], keys[key + 1], keys.size() == 2 ? t : t * t * (3 - 2 * t));
}

void AddFrame(WebPAnimEncoder& encoder, const Bitmap& bitmap, int startMilliseconds) {
  WebPConfig config;
  WebPPicture picture;
  Require(WebPConfigInit(&config) && WebPPictureInit(&picture), "libwebp has another version");
  // Frees the pixels that the import allocates; the picture struct itself is on the stack.
  const Owned<WebPPicture, WebPPictureFree> pixels(&picture);
  WebPConfigLosslessPreset(&config, 1);
  // Must be set before the import, so that the pixels are kept as ARGB for lossless encoding and
  // not turned into YUV.
  picture.use_argb = 1;
  picture.width = bitmap.width;
  picture.height = bitmap.height;
  Require(WebPPictureImportRGBA(&picture, bitmap.rgba.data(), bitmap.width * 4) &&
              WebPAnimEncoderAdd(&encoder, &picture, startMilliseconds, &config),
          "cannot encode a frame");
}

}  // namespace

std::string SvgToPng(std::string_view svg, const SvgStyle& style) {
  const Bitmap bitmap = Render(svg, style);
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = bitmap.width;
  image.height = bitmap.height;
  image.format = PNG_FORMAT_RGBA;
  // An upper bound for the encoded size; the write replaces it with the real one, to which the
  // string is then cut.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::string png(size, '\0');
  Require(png_image_write_to_memory(&image, png.data(), &size, 0, bitmap.rgba.data(), 0, nullptr),
          "cannot encode the picture");
  png.resize(size);
  return png;
}

std::string SvgToWebp(std::string_view svg, const SvgStyle& style, int frames,
                      int frameMilliseconds) {
  Require(frames > 0 && frameMilliseconds > 0, "an animation needs frames and a frame time");
  Owned<WebPAnimEncoder, WebPAnimEncoderDelete> encoder;
  for (int frame = 0; frame < frames; ++frame) {
    // Time stops short of 1: four frames are drawn at 0, 0.25, 0.5 and 0.75. A track that ends on
    // its first value therefore loops without showing it twice.
    const Bitmap bitmap = Render(PoseSvg(svg, static_cast<double>(frame) / frames), style);
    if (!encoder) encoder.reset(WebPAnimEncoderNew(bitmap.width, bitmap.height, nullptr));
    Require(encoder != nullptr, "cannot start the animation");
    AddFrame(*encoder, bitmap, frame * frameMilliseconds);
  }
  WebPData data{};
  const Owned<WebPData, WebPDataClear> bytes(&data);
  // The null frame marks the end and so gives the last frame its duration: 4 frames of 50 ms end
  // at 200.
  Require(WebPAnimEncoderAdd(encoder.get(), nullptr, frames * frameMilliseconds, nullptr) &&
              WebPAnimEncoderAssemble(encoder.get(), &data),
          "cannot finish the animation");
  return {reinterpret_cast<const char*>(data.bytes), data.size};
}

// Replaces each "{{...}}" by its value to three decimals: "rotate({{0 90}})" at 0.5 becomes
// "rotate(45.000)". Text without tracks comes back unchanged.
std::string PoseSvg(std::string_view svg, double time) {
  std::string posed;
  for (std::size_t open = svg.find("{{"); open != svg.npos; open = svg.find("{{")) {
    const std::size_t close = svg.find("}}", open);
    Require(close != svg.npos, "a track has no closing braces");
    posed += fmt::format("{}{:.3f}", svg.substr(0, open),
                         TrackValue(svg.substr(open + 2, close - open - 2), time));
    svg.remove_prefix(close + 2);
  }
  return posed.append(svg);
}

}  // namespace corvane::bake
