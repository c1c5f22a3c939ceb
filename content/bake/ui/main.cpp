// Bakes the flat half of the pack: hand-written assets, fonts, pictures and dictionaries.

#include <fmt/format.h>

#include <array>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "bake/kit/files.h"
#include "dictionaries.h"
#include "pack_writer.h"
#include "svg_pictures.h"
#include "theme.h"

namespace corvane::bake {
namespace {
namespace fs = std::filesystem;

constexpr std::array kFonts{
    "truetype/noto/NotoSans-Regular.ttf",       "truetype/noto/NotoSans-Bold.ttf",
    "truetype/noto/NotoSansArabic-Regular.ttf", "truetype/noto/NotoSansArabic-Bold.ttf",
    "opentype/noto/NotoSansCJK-Regular.ttc",    "opentype/noto/NotoSansCJK-Bold.ttc"};

std::string InGame(const std::string& path) { return "Assets/Game/" + path; }

/// Calls `work`, and names `file` in what it throws.
auto WorkOn(const fs::path& file, const auto& work) {
  // The result passes through unchanged; only exceptions derived from std::exception are caught
  // and thrown again with the file in front.
  try {
    return work();
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
  }
}

nlohmann::json ReadJson(const fs::path& file) {
  return WorkOn(file, [&] { return nlohmann::json::parse(ReadWholeFile(file)); });
}

void CopyAssets(const fs::path& folder, const nlohmann::json& theme, PackWriter& pack) {
  for (const fs::path& file : FilesBelow(folder)) {
    std::string bytes = ReadWholeFile(file);
    // The theme is applied to JSON assets alone; other files are copied byte for byte.
    if (file.extension() == ".json") bytes = WorkOn(file, [&] { return ApplyTheme(bytes, theme); });
    pack.Write(InGame(file.lexically_relative(folder).string()), bytes);
  }
}

void CopyFonts(PackWriter& pack) {
  for (const char* font : kFonts) {
    const fs::path file = fs::path("/usr/share/fonts") / font;
    // The recipe is just the file's size, so a font counts as changed when its size does, and the
    // source is read only if it must be copied again.
    pack.Make("Fonts/" + file.filename().string(), std::to_string(fs::file_size(file)),
              [&] { return ReadWholeFile(file); });
  }
}

/// One rule of pictures.json: "source" is a file or a folder, and "{}" in "output" stands for the
/// path of each picture inside that folder.
void BakePictures(const fs::path& folder, const nlohmann::json& rule, PackWriter& pack) {
  const fs::path source = folder / rule.at("source").get<std::string>();
  SvgStyle style{.scale = rule.value("scale", 1.0), .css = {}};
  // Sheets are joined in the order listed, so for rules of equal weight a later sheet wins over an
  // earlier one.
  for (const std::string sheet : rule.value("styles", nlohmann::json::array())) {
    style.css += ReadWholeFile(folder / "styles" / sheet);
  }
  for (const fs::path& file : fs::is_directory(source) ? FilesBelow(source) : std::vector{source}) {
    // With the source folder "icons", the file "icons/a/b.svg" is named "a/b", and an output of
    // "UI/{}.png" becomes "UI/a/b.png". For a source that is a single file the name is just ".",
    // so its output should be written without "{}".
    const std::string name = file.lexically_relative(source).replace_extension().string();
    const std::string output =
        fmt::format(fmt::runtime(rule.at("output").get<std::string>()), name);
    const std::string svg = ReadWholeFile(file);
    // The recipe holds the whole rule, the joined styles and the SVG, so a change to any of them,
    // such as a new scale, makes the picture again. The work runs inside Make or not at all, which
    // is why it may capture by reference.
    pack.Make(InGame(output), rule.dump() + style.css + svg, [&] {
      return WorkOn(file, [&] {
        // Having "frames" is what makes a picture an animation; "frameMilliseconds" is then
        // required, and at() throws without it.
        return rule.contains("frames")
                   ? SvgToWebp(svg, style, rule.at("frames"), rule.at("frameMilliseconds"))
                   : SvgToPng(svg, style);
      });
    });
  }
}

void BakeDictionaries(const fs::path& folder, PackWriter& pack) {
  std::map<std::string, std::string> sources;
  // Sources are keyed by path so that errors from MakeDictionaries name the file.
  for (const fs::path& file : FilesBelow(folder)) sources[file.string()] = ReadWholeFile(file);
  for (const auto& [language, xml] : MakeDictionaries(sources)) {
    pack.Write(InGame(fmt::format("UpdateOnLoad/Localization/{}.xml", language)), xml);
  }
}

void Bake(const fs::path& content, PackWriter pack) {
  CopyAssets(content / "assets", ReadJson(content / "ui/theme.json"), pack);
  CopyFonts(pack);
  for (const auto& rule : ReadJson(content / "ui/pictures.json")) {
    BakePictures(content / "ui", rule, pack);
  }
  BakeDictionaries(content / "text", pack);
  // Must come after all other steps, since it removes files of the last bake that were not claimed
  // in this one. If a step throws, it is skipped, and the old files and ledger stay.
  pack.Finish();
}

}  // namespace
}  // namespace corvane::bake

int main(int argc, char** argv) {
  if (argc != 4) {
    fmt::print(stderr, "usage: {} CONTENT_SOURCES PACK LEDGER\n", argv[0]);
    return 2;
  }
  try {
    corvane::bake::Bake(argv[1], {argv[2], argv[3]});
  } catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
  }
}
