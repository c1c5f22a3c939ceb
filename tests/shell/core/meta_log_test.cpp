#include "shell/core/meta_log.h"

#include <chrono>

#include "shell/core/shell_test.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

struct Rotation {
  int existing, newest;
  size_t size;
  int chosen;
  size_t kept;
};

class LogRotationTest : public ShellTest, public testing::WithParamInterface<Rotation> {};

TEST_P(LogRotationTest, ChoosesTheFileOfTheRun) {
  const Rotation& rotation = GetParam();
  for (int i = 0; i < rotation.existing; ++i) {
    const std::string name = fmt::format("CorvaneLog/meta_log{}.txt", i);
    data.Write(name, std::string(rotation.size, '~'));
    const auto age = std::chrono::hours(i == rotation.newest ? 1 : 2);
    fs::last_write_time(data.Path() / name, fs::file_time_type::clock::now() - age);
  }
  StartCore();
  MetaLog::Log(std::string(70000, 'a'));
  MetaLog::Log("last");
  const std::string text = LogFile(rotation.chosen);
  EXPECT_TRUE(text.ends_with("[LOG]last\n"));
  EXPECT_EQ(text.find_first_not_of('~'), rotation.kept);
}

INSTANTIATE_TEST_SUITE_P(Folders, LogRotationTest,
                         testing::Values(Rotation{3, 1, 10, 3, 0}, Rotation{5, 4, 60001, 0, 0},
                                         Rotation{5, 2, 60000, 2, 60000}));

TEST_F(ShellTest, OnlyErrorsTakeTheErrorChannelAndOnlyFileLinesCreateTheFolder) {
  StartCore();
  MetaLog::Log("console only", LogType::Exception, false);
  EXPECT_FALSE(fs::exists(MetaLog::LogPath()));
  MetaLog::Log("careful", LogType::Warning);
  MetaLog::LogError("broken");
  EXPECT_THAT(TakeProblems(), ElementsAre("[ERROR]broken"));
  EXPECT_THAT(LogFile(), testing::MatchesRegex("[0-9: -]{19}\\[WARNING]careful\n"
                                               "[0-9: -]{19}\\[ERROR]broken\n"));
}

TEST_F(ShellTest, LoggingSurvivesAFolderThatCannotBeWritten) {
  data.Write("CorvaneLog", "a file in the folder's place");
  StartCore();
  EXPECT_NO_THROW(MetaLog::LogError("still said"));
  EXPECT_THAT(TakeProblems(), ElementsAre("[ERROR]still said"));
}

}  // namespace
}  // namespace corvane
