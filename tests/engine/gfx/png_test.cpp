/*
 * Checks that pictures survive PNG encoding unchanged, and that broken pictures, materials and
 * objects fail to load with an error that names both the file and the fault.
 */
#include "engine/gfx/png.h"

#include "support/drawing_test.h"

namespace corvane {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Pictures = EngineTest;

TEST_F(Pictures, SurviveEncodingWithTheirAlpha) {
  // The clear pixels carry a colour as well, which would be lost if encoding multiplied it by
  // alpha.
  Image picture(3, 2, Pixel{10, 200, 30, 0});
  picture.At(2, 1) = {255, 128, 1, 77};
  EXPECT_TRUE(DecodePng(EncodePng(picture)) == picture);
}

TEST_F(Pictures, BadFilesFailTheirLoadByName) {
  const Bytes png = EncodePng(Image(64, 64));
  // The order matters: picture.mat refers to cut.png, which an earlier case has written. Its error
  // must name the material as well as the broken picture it depends on.
  const std::tuple<std::string, std::string_view, const char*> cases[] = {
      {"Assets/empty.png", "", "empty"},
      {"Assets/text.png", "no picture at all", "PNG"},
      {"Assets/cut.png", AsText(png).substr(0, png.size() - 20), "PNG"},
      {"Assets/field.mat", R"({"colour": "#FFFFFF"})", "colour"},
      {"Assets/range.mat", R"({"gloss": 40})", "gloss"},
      {"Assets/picture.mat", R"({"texture": "Assets/cut.png"})", "cut.png"},
      {"Assets/clip.object.json", R"({"components": {"Camera": {"nearClip": 0}}})", "clip planes"},
      {"Assets/rate.object.json", R"({"components": {"ParticleEmitter": {"rate": 1e9}}})", "rate"},
  };
  for (const auto& [path, content, fault] : cases) {
    files.Write(path, content);
    EXPECT_THAT([path = path] { Service<AssetLoader>().LoadNow<Asset>(path); },
                ThrowsMessage<Error>(AllOf(HasSubstr(path), HasSubstr(fault))));
  }
}

}  // namespace
}  // namespace corvane
