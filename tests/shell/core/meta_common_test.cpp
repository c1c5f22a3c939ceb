/*
 * Pins down the results of the common helpers: durations, colours, signatures and folder
 * operations. The first three compare inputs with fixed outputs. The folder test is one sequence
 * on a temporary tree, in which a step starts from what the previous one left behind.
 */
#include "shell/core/meta_common.h"

#include <gtest/gtest.h>

#include <tuple>

#include "engine/core/error.h"
#include "engine/io/files.h"
#include "support/paths.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;
using namespace MetaCommon;

TEST(MetaCommonTest, WritesDurations) {
  // Negative durations count as zero. From one hour up the brief form drops the seconds: 3725 is
  // 1:02:05 in full and 01:02 in brief. 90061 is one day, one hour, one minute and one second.
  const std::tuple<int, const char*, const char*> cases[] = {
      {-5, "00:00:00:00", "00:00:00:00"},   {59, "00:00:00:59", "00:00:00:59"},
      {3599, "00:00:59:59", "00:00:59:59"}, {3725, "00:01:02:05", "00:01:02"},
      {86400, "1day0:00:00", "1day0:00"},   {90061, "1day1:01:01", "1day1:01"}};
  for (const auto& [seconds, full, brief] : cases) {
    EXPECT_EQ(parseTimeSeconds(seconds, 0), full);
    EXPECT_EQ(parseTimeSeconds(seconds, 1), brief);
  }
}

TEST(MetaCommonTest, ReadsHexadecimalColours) {
  EXPECT_EQ(ToColor32(hexColor("#00D3ae")), (Color32{0, 0xD3, 0xAE, 255}));
  EXPECT_EQ(ToColor32(hexColor("0x11223380")), (Color32{0x11, 0x22, 0x33, 0x80}));
  // A seventh digit does not make a pair, so it is ignored and alpha stays 255.
  EXPECT_EQ(ToColor32(hexColor("1122334")), (Color32{0x11, 0x22, 0x33, 255}));
  for (const char* bad : {"", "#fff", "12345", "12zz56"}) EXPECT_THROW(hexColor(bad), Error) << bad;
}

TEST(MetaCommonTest, SignsWithTheVectorsOfRfc2202AndRfc4231) {
  constexpr std::string_view kText = "what do ya want for nothing?";
  EXPECT_EQ(md5Encript("abc"), "900150983cd24fb0d6963f7d28e17f72");
  // The text comes first and the key second. The result is base64 in the URL alphabet without
  // padding, 27 characters for 20 bytes.
  EXPECT_EQ(HmacSha1Sign(kText, "Jefe"), "7_zfauXrL6LSdBbV8YTfnCWafHk");
  EXPECT_EQ(HmacSha1Sign("Hi There", std::string(20, '\x0b')), "thcxhlUFcmTii8C2-zeMjvFGvgA");
  // The result is not the digest itself but the MD5 of its lower-case hexadecimal text.
  EXPECT_EQ(HmacSha256(kText, "Jefe"),
            md5Encript("5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"));
}

TEST(MetaCommonTest, CopiesMovesAndDeletesFolders) {
  const TempFolder temp;
  const fs::path& root = temp.Path();
  temp.Write("a/top.txt", "new");
  temp.Write("a/deep/inner.meta", "meta");
  temp.Write("b/top.txt", "old");
  // The copy overwrites files that exist in the target and takes ".meta" files along.
  ASSERT_TRUE(CopyFileAndDir(root / "a", root / "b"));
  EXPECT_EQ(AsText(ReadFile(root / "b/top.txt")), "new");
  EXPECT_TRUE(fs::exists(root / "b/deep/inner.meta"));

  ASSERT_TRUE(MoveFileAndDir(root / "a", root / "c"));
  EXPECT_FALSE(fs::exists(root / "a"));
  // A move, unlike the copy, leaves ".meta" files out, so "deep" arrives empty.
  EXPECT_TRUE(fs::exists(root / "c/top.txt") && fs::is_empty(root / "c/deep"));

  ASSERT_TRUE(DeleteDir(root / "b"));
  // A folder with a file directly in it is emptied but stays.
  EXPECT_TRUE(fs::is_empty(root / "b"));
  // Leaves "c" with nothing but an empty subfolder; in that state the folder itself is deleted
  // too.
  fs::remove(root / "c/top.txt");
  ASSERT_TRUE(DeleteDir(root / "c"));
  EXPECT_FALSE(fs::exists(root / "c"));

  // "a" was moved away, so all three calls meet a missing source and report it by their result.
  EXPECT_FALSE(DeleteDir(root / "a"));
  EXPECT_FALSE(CopyFileAndDir(root / "a", root / "b"));
  EXPECT_FALSE(MoveFileAndDir(root / "a", root / "b"));
}

}  // namespace
}  // namespace corvane
