/*
 * Decodes table values from a byte span that doubles as the read position. Fixed-size values are
 * copied out whole through one template, while strings and packed integers are assembled from
 * smaller reads. Every read ends in the same bounds check, so callers must ask for fields in the
 * order they were stored.
 */
#include "data/binary_reader_extension.h"

#include <bit>
#include <cstring>
#include <type_traits>

#include "engine/core/error.h"

namespace corvane::BinaryReaderExtension {
namespace {

ByteSpan Take(ByteSpan& reader, size_t count) {
  // Checked before the span moves, so a refused read leaves `reader` where it was.
  if (count > reader.size()) Fail("{} bytes are needed, {} are left", count, reader.size());
  const ByteSpan taken = reader.first(count);
  reader = reader.subspan(count);
  return taken;
}

/// For values whose byte form is their layout in memory.
template <class T>
T ReadPlain(ByteSpan& reader) {
  static_assert(std::endian::native == std::endian::little && std::is_trivially_copyable_v<T>);
  T value;
  std::memcpy(&value, Take(reader, sizeof value).data(), sizeof value);
  return value;
}

}  // namespace

uint8_t ReadByte(ByteSpan& reader) { return ReadPlain<uint8_t>(reader); }
float ReadSingle(ByteSpan& reader) { return ReadPlain<float>(reader); }
int64_t ReadDateTime(ByteSpan& reader) { return ReadPlain<int64_t>(reader); }
Vec2 ReadVector2(ByteSpan& reader) { return ReadPlain<Vec2>(reader); }
Vec3 ReadVector3(ByteSpan& reader) { return ReadPlain<Vec3>(reader); }
Vec4 ReadVector4(ByteSpan& reader) { return ReadPlain<Vec4>(reader); }
Color32 ReadColor32(ByteSpan& reader) { return ReadPlain<Color32>(reader); }
Color ReadColor(ByteSpan& reader) { return ReadPlain<Color>(reader); }
Rect ReadRect(ByteSpan& reader) { return ReadPlain<Rect>(reader); }

Quat ReadQuaternion(ByteSpan& reader) {
  const Vec4 v = ReadVector4(reader);
  return {v.w, v.x, v.y, v.z};
}

int32_t Read7BitEncodedInt32(ByteSpan& reader, int* byteCount) {
  uint32_t value = 0;
  for (int count = 0; count < 5; ++count) {
    const uint32_t byte = ReadByte(reader);
    // The bytes AC 02 give 0x2C + (2 << 7) = 300. The value is unsigned so that the fifth byte's
    // shift by 28 cannot overflow a signed integer.
    value |= (byte & 0x7F) << (7 * count);
    if (byteCount) *byteCount = count + 1;
    if (byte < 0x80) return static_cast<int32_t>(value);
  }
  Fail("7 bit encoded int is invalid.");
}

std::string ReadString(ByteSpan& reader) {
  // A negative length turns into a huge unsigned one, which the bounds check in Take refuses.
  const auto length = static_cast<uint32_t>(Read7BitEncodedInt32(reader));
  return std::string(AsText(Take(reader, length)));
}

}  // namespace corvane::BinaryReaderExtension
