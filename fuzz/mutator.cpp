/*
 * Picks a kind of damage by the form of the input: raw bytes, a binary glTF file, a JSON tree, or
 * fields of plain text. JSON found inside a model or a string value goes back through Mutate, so
 * nested documents are damaged by the same rules. All choices draw on the Mutator's one random
 * generator, so their order decides the result for a given seed.
 */
#include "mutator.h"

#include <cstdint>
#include <cstring>
#include <iterator>
#include <vector>

#include "engine/io/digest.h"

namespace corvane::fuzz {
namespace {

constexpr std::string_view kNumbers[] = {
    "0",     "1",          "-1",          "2",          "3",    "7",     "0.5",   "128", "65536",
    "1e-30", "2147483647", "-2147483648", "4294967296", "3e38", "-3e38", "1e300", "1e7", "1e-7"};
constexpr std::string_view kOtherValues[] = {
    "null",     "true",         "false",   "[]",      "{}",
    "[null]",   "[[]]",         "[0,0,0]", R"("")",   R"("NaN")",
    R"("inf")", R"("../../x")", R"(".")",  R"("{}")", R"("%s{0}|,#\u0000\u0639\n")"};
/// As floats: zero, NaN, infinity, the largest and the smallest.
constexpr uint32_t kWords[] = {0, 0xFFFFFFFF, 0x7F800000, 0x7F7FFFFF, 1, 0x7FFFFFFF, 0x80000000};

// Byte offsets in a binary glTF file: the total length at 8, then the first chunk's length at 12,
// its type at 16 and its data from 20.
constexpr size_t kJsonLengthAt = 12, kJsonAt = 20, kFileLengthAt = 8;

Json TryParse(std::string_view text) { return Json::parse(text, nullptr, false); }

// The pointers lead into the tree itself, so they hold only until the first change to it.
void CollectNodes(Json& node, std::vector<Json*>& nodes) {
  nodes.push_back(&node);
  if (!node.is_structured()) return;
  for (Json& inner : node) CollectNodes(inner, nodes);
}

void PutWord(std::string& bytes, size_t at, size_t value) {
  const auto word = static_cast<uint32_t>(value);
  if (at + sizeof word <= bytes.size()) std::memcpy(&bytes[at], &word, sizeof word);
}

}  // namespace

std::string Mutator::Mutate(std::string input) {
  // Empty input must stop here, because MutateField would call Below(0), a division by zero.
  if (input.empty() || OneIn(12)) return MutateBytes(std::move(input));
  if (input.starts_with("glTF") && input.size() > kJsonAt) return MutateModel(std::move(input));
  Json json = TryParse(input);
  if (!json.is_structured()) return MutateField(std::move(input));
  MutateJson(json);
  return WriteJson(json);
}

std::string Mutator::MutateBytes(std::string bytes) {
  const size_t at = Below(bytes.size() + 1);
  switch (Below(5)) {
    case 0:
      return bytes.substr(0, at);
    case 1:
      return bytes.erase(at, 1 + Below(16));
    case 2:
      return bytes.insert(Below(bytes.size() + 1), bytes.substr(at, 1 + Below(200)));
    default:
      return bytes.replace(at, 1, 1, static_cast<char>(Below(256)));
  }
}

std::string Mutator::MutateField(std::string text) {
  // Without a separator before `at`, npos + 1 wraps to 0; without one after it, the huge length is
  // clamped by substr and replace. In "a,bc", position 2 gives begin 2 and the rest, "bc".
  constexpr const char* kSeparators = "\t\n,|\"<> ";
  const auto fieldAt = [&](size_t at) {
    const size_t begin = text.find_last_of(kSeparators, at) + 1;
    return std::pair(begin, text.find_first_of(kSeparators, begin) - begin);
  };
  const auto [begin, length] = fieldAt(Below(text.size()));
  const auto [otherBegin, otherLength] = fieldAt(Below(text.size()));
  if (OneIn(3)) return text.replace(begin, length, text.substr(otherBegin, otherLength));
  return text.replace(begin, length, OneIn(3) ? OneOf(kOtherValues) : OneOf(kNumbers));
}

std::string Mutator::MutateModel(std::string file) {
  uint32_t length = 0;
  std::memcpy(&length, &file[kJsonLengthAt], sizeof length);
  if (OneIn(4)) {
    PutWord(file, Below(file.size()) / 4 * 4, OneOf(kWords));
    return file;
  }
  std::string json = Mutate(file.substr(kJsonAt, length));
  // Chunks must end on a multiple of 4, and spaces are harmless after JSON: 13 bytes become 16.
  json.resize((json.size() + 3) / 4 * 4, ' ');
  file.replace(kJsonAt, length, json);
  PutWord(file, kJsonLengthAt, json.size());
  // Comes after the replacement, which may have changed the file's size.
  PutWord(file, kFileLengthAt, file.size());
  return file;
}

void Mutator::MutateJson(Json& root) {
  std::vector<Json*> nodes;
  CollectNodes(root, nodes);
  Json& node = *OneOf(nodes);
  if (OneIn(6)) {
    // Copied first, since the source may lie inside the node that is overwritten.
    node = Json(*OneOf(nodes));
  } else if (OneIn(5)) {
    node = TryParse(OneOf(kOtherValues));
  } else if (node.is_structured() && !node.empty()) {
    MutateContainer(node);
  } else if (node.is_string()) {
    node = MutateText(node.get<std::string>());
  } else if (node.is_number_integer() && OneIn(2)) {
    // Shifts the number by -2 to 2, added in 64 bits so that the limits of int32_t cannot
    // overflow.
    node = node.get<int32_t>() + static_cast<int64_t>(Below(5)) - 2;
  } else {
    node = TryParse(OneOf(kNumbers));
  }
}

void Mutator::MutateContainer(Json& container) {
  const auto element = std::next(container.begin(), static_cast<int>(Below(container.size())));
  if (container.is_array() && OneIn(2)) {
    // The copy is made before push_back, which may move the elements.
    container.push_back(Json(*element));
  } else {
    container.erase(element);
  }
}

std::string Mutator::MutateText(const std::string& text) {
  if (TryParse(text).is_structured()) return Mutate(text);
  if (const auto decoded = DecodeBase64(text); decoded && TryParse(*decoded).is_structured()) {
    return EncodeBase64(Mutate(*decoded));
  }
  return text.empty() ? std::string(OneOf(kNumbers)) : MutateField(text);
}

}  // namespace corvane::fuzz
