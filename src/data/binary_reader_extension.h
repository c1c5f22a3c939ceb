#pragma once

#include <cstdint>
#include <string>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/text.h"

/// The byte forms of table values, little-endian. Each takes its bytes off the front of `reader`,
/// and throws an `Error` when there are too few.
namespace corvane::BinaryReaderExtension {

uint8_t ReadByte(ByteSpan& reader);
float ReadSingle(ByteSpan& reader);
/// Seven bits a byte, the lowest first; a set high bit announces another byte, up to five.
int32_t Read7BitEncodedInt32(ByteSpan& reader, int* byteCount = nullptr);
/// A 7-bit encoded length and that many bytes of UTF-8.
std::string ReadString(ByteSpan& reader);
/// In ticks of 100 nanoseconds since 0001-01-01.
int64_t ReadDateTime(ByteSpan& reader);

Vec2 ReadVector2(ByteSpan& reader);
Vec3 ReadVector3(ByteSpan& reader);
Vec4 ReadVector4(ByteSpan& reader);
Color32 ReadColor32(ByteSpan& reader);
Color ReadColor(ByteSpan& reader);
/// Stored as x, y, z, w.
Quat ReadQuaternion(ByteSpan& reader);
Rect ReadRect(ByteSpan& reader);

}  // namespace corvane::BinaryReaderExtension
