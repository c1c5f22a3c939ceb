/*
 * Loads a glTF model through tinygltf and hands out its accessors as floats and its images as
 * encoded bytes. The constructor checks the JSON against the schema before tinygltf parses it.
 * `Numbers` reads the dense elements through `View` and `Convert`, then lets `ApplySparse`
 * overwrite single ones. `View` checks that a buffer view lies within its buffer, and `ConvertAs`
 * that the elements lie within the view. The spans from `ImageBytes` and `View` point into the
 * document, so they must not outlive this object.
 */
#include "engine/gfx/gltf_file.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/gfx/gltf_schema.h"

namespace corvane {
namespace {

using Bytes = std::span<const std::uint8_t>;

/// Bounds what a few bytes can make us allocate, and keeps every index exact in a float.
constexpr std::size_t kMaxElements = std::size_t{1} << 22;

// Copies instead of casting the pointer, because a number in a buffer may lie at an address that
// is not aligned for its type.
template <typename Number>
Number Load(const std::uint8_t* at) {
  Number number;
  std::memcpy(&number, at, sizeof number);
  return number;
}

bool IsBinary(Bytes bytes) {
  return bytes.size() >= 4 && std::memcmp(bytes.data(), "glTF", 4) == 0;
}

/// The JSON chunk of a .glb. tinygltf lets the binary chunk run past the end, so that is checked
/// too.
Bytes JsonChunk(Bytes bytes) {
  constexpr std::size_t kFileHeader = 12, kChunkHeader = 8;
  // Cuts the next chunk off the front of `rest` and returns its content. The size test comes first
  // so that the subtraction cannot wrap: of 20 bytes left, 8 are the header, so a length of 12
  // passes and 13 fails.
  const auto take = [](Bytes& rest) {
    if (rest.size() < kChunkHeader ||
        Load<std::uint32_t>(rest.data()) > rest.size() - kChunkHeader) {
      Fail("the file is cut short");
    }
    const Bytes chunk = rest.subspan(kChunkHeader, Load<std::uint32_t>(rest.data()));
    rest = rest.subspan(kChunkHeader + chunk.size());
    return chunk;
  };
  // A file shorter than its header leaves an empty rest, which `take` then refuses; without the
  // minimum, `subspan` would be called out of range.
  Bytes rest = bytes.subspan(std::min(kFileHeader, bytes.size()));
  const Bytes json = take(rest);
  // Called for its check alone; the chunk itself is dropped.
  if (!rest.empty()) take(rest);
  return json;
}

/// Lets tinygltf reach other files through `readFile` only.
tinygltf::FsCallbacks FileCallbacks(const GltfFile::ReadFile& readFile) {
  // tinygltf takes plain function pointers, so the lambdas capture nothing and `readFile` travels
  // as the user data. Only its address is kept, so it must live until parsing ends. Every file is
  // said to exist, which leaves a missing one for `readFile` to deal with.
  return {
      .FileExists = [](const std::string&, void*) { return true; },
      .ExpandFilePath = [](const std::string& path, void*) { return path; },
      .ReadWholeFile =
          [](std::vector<unsigned char>* out, std::string*, const std::string& path, void* read) {
            *out = (*static_cast<const GltfFile::ReadFile*>(read))(path);
            return true;
          },
      .WriteWholeFile = nullptr,
      .user_data = const_cast<GltfFile::ReadFile*>(&readFile),
  };
}

/// Leaves images encoded. One in a buffer view is not touched: tinygltf has not checked its bounds.
bool KeepImageBytes(tinygltf::Image* image, int, std::string*, std::string*, int, int,
                    const unsigned char* bytes, int size, void*) {
  // An image in a buffer view stays empty here; `ImageBytes` later fetches it through `View`,
  // which checks the bounds.
  if (image->bufferView < 0) image->image.assign(bytes, bytes + size);
  return true;
}

/// How the elements of an accessor lie in memory; a stride of 0 packs them.
struct Layout {
  int componentType;
  // Integers are divided by their type's largest value.
  bool normalized;
  // Numbers per element, such as 3 for a vector of three.
  std::size_t width;
  std::size_t stride;
};

// Reads as many elements as `numbers` has room for, so the caller sets the count by the size of
// that span.
template <typename Component>
void ConvertAs(Bytes bytes, const Layout& layout, std::span<float> numbers) {
  const std::size_t size = layout.width * sizeof(Component);
  const std::size_t stride = layout.stride == 0 ? size : layout.stride;
  const std::size_t count = numbers.size() / layout.width;
  // The last element needs its own size, not a whole stride: 3 elements of 12 bytes at a stride of
  // 16 take 2 * 16 + 12 = 44 bytes. A count of 0, possible for sparse data, must not reach `count
  // - 1`, which would wrap.
  if (count > 0 && (count - 1) * stride + size > bytes.size()) {
    Fail("{} elements do not fit into the {} bytes of their buffer view", count, bytes.size());
  }
  // A normalized unsigned byte of 255 becomes 1 and one of 51 becomes 0.2; without the flag they
  // stay 255 and 51.
  const float unit = std::numeric_limits<Component>::is_integer && layout.normalized
                         ? static_cast<float>(std::numeric_limits<Component>::max())
                         : 1.0f;
  for (std::size_t element = 0; element < count; ++element) {
    for (std::size_t i = 0; i < layout.width; ++i) {
      const float number =
          static_cast<float>(Load<Component>(&bytes[element * stride + i * sizeof(Component)])) /
          unit;
      // Integers are finite anyway; this stops a NaN or an infinity stored in a float accessor
      // before it reaches the model.
      if (!std::isfinite(number)) Fail("element {} of an accessor is {}", element, number);
      numbers[element * layout.width + i] = number;
    }
  }
}

/// Fills `numbers` from `bytes`.
void Convert(Bytes bytes, const Layout& layout, std::span<float> numbers) {
  switch (layout.componentType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE:
      return ConvertAs<std::int8_t>(bytes, layout, numbers);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
      return ConvertAs<std::uint8_t>(bytes, layout, numbers);
    case TINYGLTF_COMPONENT_TYPE_SHORT:
      return ConvertAs<std::int16_t>(bytes, layout, numbers);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
      return ConvertAs<std::uint16_t>(bytes, layout, numbers);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
      return ConvertAs<std::uint32_t>(bytes, layout, numbers);
    case TINYGLTF_COMPONENT_TYPE_FLOAT:
      return ConvertAs<float>(bytes, layout, numbers);
    default:
      Fail("{} is not a component type", layout.componentType);
  }
}

}  // namespace

GltfFile::GltfFile(Bytes bytes, const ReadFile& readFile)
    : document_(std::make_unique<tinygltf::Model>()) {
  const bool binary = IsBinary(bytes);
  // Runs before the parser, so that tinygltf only sees JSON that has passed the schema. For a
  // binary file, `JsonChunk` checks the chunk lengths as well.
  CheckGltfSchema(binary ? JsonChunk(bytes) : bytes);

  tinygltf::TinyGLTF parser;
  parser.SetFsCallbacks(FileCallbacks(readFile));
  parser.SetImageLoader(KeepImageBytes, nullptr);
  parser.SetStoreOriginalJSONForExtrasAndExtensions(true);
  std::string error;
  std::string warning;
  const auto size = static_cast<unsigned>(bytes.size());
  const bool parsed =
      binary ? parser.LoadBinaryFromMemory(document_.get(), &error, &warning, bytes.data(), size)
             : parser.LoadASCIIFromString(document_.get(), &error, &warning,
                                          reinterpret_cast<const char*>(bytes.data()), size, "");
  // Only the first line of the parser's message is quoted; without a line break, that is all of
  // it.
  if (!parsed) Fail("not a glTF model: {}", error.substr(0, error.find('\n')));
  // A file that merely uses an extension is accepted; one that requires any is refused.
  if (!document_->extensionsRequired.empty()) {
    Fail("the extension {} is not supported", document_->extensionsRequired.front());
  }
}

// Defined here because the `unique_ptr` can delete the model only where its type is complete.
GltfFile::~GltfFile() = default;

std::size_t GltfFile::Width(int accessor) const {
  const int type = Referred(document_->accessors, accessor, "accessor").type;
  return static_cast<std::size_t>(
      tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(type)));
}

std::vector<float> GltfFile::Numbers(int accessor, std::size_t width) const {
  const tinygltf::Accessor& source = Referred(document_->accessors, accessor, "accessor");
  if (Width(accessor) != width) {
    Fail("accessor {} has {} components where {} are needed", accessor, Width(accessor), width);
  }
  // Dividing the limit avoids a product that could overflow. At a width of 3, up to 1398101
  // elements are allowed.
  if (source.count == 0 || source.count > kMaxElements / width) {
    Fail("accessor {} has {} elements", accessor, source.count);
  }
  // Starts as zeros, which is what an accessor without a buffer view holds, and the base that
  // sparse values are laid over.
  std::vector<float> numbers(source.count * width);
  if (source.bufferView >= 0) {
    const std::size_t stride =
        Referred(document_->bufferViews, source.bufferView, "buffer view").byteStride;
    Convert(View(source.bufferView, source.byteOffset),
            {source.componentType, source.normalized, width, stride}, numbers);
  }
  // Has to follow the dense read, which would otherwise overwrite the replaced elements.
  if (source.sparse.isSparse) ApplySparse(accessor, width, numbers);
  return numbers;
}

void GltfFile::ApplySparse(int accessor, std::size_t width, std::span<float> numbers) const {
  const tinygltf::Accessor& source = Referred(document_->accessors, accessor, "accessor");
  const auto& sparse = source.sparse;
  const auto count = static_cast<std::size_t>(sparse.count);
  // The cast turns a negative count into a huge one, so that fails here too, before anything is
  // allocated for it.
  if (count > source.count) Fail("accessor {} replaces {} elements", accessor, sparse.count);
  std::vector<float> places(count);
  std::vector<float> values(count * width);
  // Indices take the same way through floats as values do. One too large to be exact is rounded,
  // but still lies far above any allowed count and is refused below. Stride 0 stands for packed
  // data, as sparse indices and values have no stride of their own.
  Convert(View(sparse.indices.bufferView, static_cast<std::size_t>(sparse.indices.byteOffset)),
          {sparse.indices.componentType, false, 1, 0}, places);
  Convert(View(sparse.values.bufferView, static_cast<std::size_t>(sparse.values.byteOffset)),
          {source.componentType, source.normalized, width, 0}, values);
  for (std::size_t i = 0; i < count; ++i) {
    // Each index is checked before it is used to address `numbers`. If an index occurs twice, the
    // later value stays.
    const std::size_t place = CheckedIndex(places[i], source.count, "sparse index");
    std::copy_n(&values[i * width], width, &numbers[place * width]);
  }
}

Bytes GltfFile::ImageBytes(int image) const {
  const tinygltf::Image& source = Referred(document_->images, image, "image");
  return source.bufferView < 0 ? Bytes(source.image) : View(source.bufferView, 0);
}

Bytes GltfFile::View(int view, std::size_t offset) const {
  const tinygltf::BufferView& source = Referred(document_->bufferViews, view, "buffer view");
  const Bytes buffer = Referred(document_->buffers, source.buffer, "buffer").data;
  // Compares by subtraction, since the sum of offset and length could wrap. In a buffer of 100
  // bytes, a view at 90 with length 20 fails because only 10 remain. The first test keeps the
  // difference from wrapping.
  if (source.byteOffset > buffer.size() || source.byteLength > buffer.size() - source.byteOffset) {
    Fail("buffer view {} reaches beyond its buffer", view);
  }
  // An offset equal to the length passes and gives an empty span, in which `ConvertAs` finds no
  // room for an element.
  if (offset > source.byteLength) Fail("offset {} lies beyond buffer view {}", offset, view);
  return buffer.subspan(source.byteOffset, source.byteLength).subspan(offset);
}

std::uint32_t CheckedIndex(float number, std::size_t count, std::string_view what) {
  // Comes before the cast, which is undefined for a float that the integer cannot hold. With a
  // count of 3, index 2 passes and 3 fails. `number` must not be NaN, as both comparisons are
  // false for it; what `ConvertAs` yields is finite.
  if (number < 0 || number >= static_cast<float>(count)) {
    Fail("{} {} is not below {}", what, number, count);
  }
  return static_cast<std::uint32_t>(number);
}

}  // namespace corvane
