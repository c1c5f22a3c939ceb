/*
 * Checks three rules of start-up: which language a locale selects, how dotted versions are parsed
 * and ordered, and when a package folder is copied over the read-write folder. The take-over tests
 * share a fixture that lays out a small package and a target with one old file. They run
 * movePackageIfNeeded and judge it by the files that the target then holds and by the problems it
 * logs.
 */
#include "shell/core/shell_test.h"
#include "shell/flow/package_take_over.h"
#include "shell/flow/procedure_launch.h"
#include "shell/flow/version_info.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(LaunchTest, PicksTheLanguageOfTheLocale) {
  using enum Language;
  // Both '-' and '_' part a locale. A bare "zh" falls back to English, and "arn-CL" shows that the
  // language part is compared whole: a test for the prefix "ar" would give Arabic.
  const std::pair<const char*, Language> cases[] = {{"ar", Arabic},
                                                    {"pt-PT", PortugueseBrazil},
                                                    {"zh_CN", ChineseSimplified},
                                                    {"zh", English},
                                                    {"zh-TW", ChineseTraditional},
                                                    {"zh-Hans-HK", ChineseSimplified},
                                                    {"", English},
                                                    {"arn-CL", English}};
  for (const auto& [locale, language] : cases)
    EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
}

TEST(VersionTest, ComparesDottedVersionsByNumber) {
  EXPECT_LT(ParseDottedVersion("1.9"), ParseDottedVersion("1.10"));
  // A missing part is not taken for zero: the shorter version sorts first, so 1.5 and 1.5.0
  // differ.
  EXPECT_LT(ParseDottedVersion("1.5"), ParseDottedVersion("1.5.0"));
  // One part is too few and five are too many; an empty part, a sign or a trailing letter is
  // refused as well.
  for (const char* bad : {"", "1", "1.", "1.-2", "1.2b", "1.2.3.4.5"}) {
    EXPECT_THROW(ParseDottedVersion(bad), Error) << bad;
  }
}

class TakeOverTest : public ShellTest {
 protected:
  TakeOverTest() {
    StartCore();
    // Only the target has this file, so it tells the outcomes apart: a take-over removes it, and a
    // skipped one leaves it.
    data.Write("rw/old.dat", "old");
    package.Write("Android/Game/new.dat", "new");
    package.Write("AndroidVersion.txt", R"({"InternalGameVersion":1,"VersionListHashCode":-5})");
  }

  /// Takes the package over, and gives the files that the read-write folder then holds.
  std::string TakeOver(const fs::path& from = {}) const {
    movePackageIfNeeded(from.empty() ? package.Path() : from, target);
    std::string names;
    for (const char* name : {"old.dat", "Game/new.dat", "AndroidVersion.txt"}) {
      // The stem drops folder and extension, so "Game/new.dat" adds "new ". The package holds that
      // file under Android, a level that the target does not repeat.
      if (fs::exists(target / name)) names += fs::path(name).stem().string() + " ";
    }
    return names;
  }

  TempFolder package;
  const fs::path target = data.Path() / "rw";
};

TEST_F(TakeOverTest, CopiesUnlessTheStampNamesTheSamePackage) {
  // Each case is a stamp that the target already has, and what survives of the old files.
  // ForceUpdateGame alone makes no difference; another version, hash or list length, or a stamp
  // that cannot be read, brings a copy.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"InternalGameVersion":1,"VersionListHashCode":-5,"ForceUpdateGame":true})", "old "},
      {R"({"InternalGameVersion":2,"VersionListHashCode":-5})", ""},
      {R"({"InternalGameVersion":1,"VersionListHashCode":5})", ""},
      {R"({"InternalGameVersion":1,"VersionListHashCode":-5,"VersionListLength":1})", ""},
      {"{unreadable", ""}};
  // The target has no stamp yet, so this copies. It also puts Game/new.dat in place, which the
  // first case expects to find although nothing is copied there.
  EXPECT_EQ(TakeOver(), "new AndroidVersion ");
  for (const auto& [stamp, kept] : cases) {
    data.Write("rw/old.dat", "old");
    data.Write("rw/AndroidVersion.txt", stamp);
    EXPECT_EQ(TakeOver(), std::string(kept) + "new AndroidVersion ") << stamp;
  }
}

TEST_F(TakeOverTest, APackageThatCannotBeUsedCostsNothing) {
  data.Write("rw/inside/Android/a.dat", "");
  data.Write("rw/inside/AndroidVersion.txt", "{}");
  data.Write("bare/AndroidVersion.txt", "{}");
  package.Write("AndroidVersion.txt", "[");
  // In order: no folder at all, a stamp that is not JSON, a stamp without an Android folder beside
  // it, and a package inside the very folder that would be replaced.
  const std::pair<fs::path, const char*> cases[] = {{data.Path() / "gone", "VersionInfo not exist"},
                                                    {package.Path(), "unreadable"},
                                                    {data.Path() / "bare", "not a folder"},
                                                    {target / "inside", "overlaps"}};
  for (const auto& [from, why] : cases) {
    EXPECT_EQ(TakeOver(from), "old ");
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr(why)));
  }
}

TEST_F(TakeOverTest, AFailedCopyIsNotStampedSoTheNextStartTriesAgain) {
  fs::create_symlink("nowhere", package.Path() / "Android/broken");
  // With a stamp written here, the second take-over below would find it equal to the package's and
  // skip the copy.
  EXPECT_THAT(TakeOver(), testing::Not(HasSubstr("AndroidVersion")));
  EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("could not be copied")));
  fs::remove(package.Path() / "Android/broken");
  EXPECT_EQ(TakeOver(), "new AndroidVersion ");
}

}  // namespace
}  // namespace corvane
