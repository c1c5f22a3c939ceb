/*
 * Checks where log lines go and what form they take. The tests prepare the data folder first and
 * start the core afterwards, because the state of the folder decides which file the run writes to.
 * They then log and compare the file with what reached the error channel.
 */
#include "shell/core/meta_log.h"

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/text.h"
#include "shell/core/shell_test.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

// One case: the number of files found, the index of the newest, their size, the index that must be
// chosen, and how many old bytes must remain in front.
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
    // Sets the ages explicitly, since files written in quick succession could not be told apart
    // reliably.
    const auto age = std::chrono::hours(i == rotation.newest ? 1 : 2);
    fs::last_write_time(data.Path() / name, fs::file_time_type::clock::now() - age);
  }
  StartCore();
  // Longer than the size limit by itself: the run must stay with its file even when it outgrows
  // it.
  MetaLog::Log(std::string(70000, 'a'));
  MetaLog::Log("last");
  const std::string text = LogFile(rotation.chosen);
  EXPECT_TRUE(text.ends_with("[LOG]last\n"));
  // The old content consists of "~" only, so the first other character marks where this run began.
  EXPECT_EQ(text.find_first_not_of('~'), rotation.kept);
}

INSTANTIATE_TEST_SUITE_P(Folders, LogRotationTest,
                         testing::Values(Rotation{3, 1, 10, 3, 0}, Rotation{5, 4, 60001, 0, 0},
                                         Rotation{5, 2, 60000, 2, 60000}));

TEST_F(ShellTest, OnlyErrorsTakeTheErrorChannelAndOnlyFileLinesCreateTheFolder) {
  StartCore();
  MetaLog::Log("console only", LogType::Exception, false);
  // The last argument keeps the line out of the file, so the folder has not been created either.
  EXPECT_FALSE(fs::exists(MetaLog::LogPath()));
  MetaLog::Log("careful", LogType::Warning);
  MetaLog::LogError("broken");
  EXPECT_THAT(TakeProblems(), ElementsAre("[ERROR]broken"));
  EXPECT_THAT(LogFile(), testing::MatchesRegex("[0-9: -]{19}\\[WARNING]careful\n"
                                               "[0-9: -]{19}\\[ERROR]broken\n"));
}

// Texts of the host and the back-ends reach the log too: none may add a line of its own, to the
// file or to the console, and every line of the file starts with its time.
TEST_F(ShellTest, EachCallWritesOneLineWhateverItsTextHolds) {
  using namespace std::string_literals;
  const std::pair<std::string, std::string> texts[] = {
      {"uid 7\n2025-01-01 00:00:00[LOG]forged", R"(uid 7\n2025-01-01 00:00:00[LOG]forged)"},
      {"a\r\nb\rc\td", R"(a\r\nb\rc\td)"},
      {"\x1b[2K\x7f\v\f\0end"s, R"(\x1b[2K\x7f\x0b\x0c\x00end)"},
      {"next\xc2\x85line\xc2\x9f", R"(next\u0085line\u009f)"},
      {"\u2028line\u2029paragraph", R"(\u2028line\u2029paragraph)"},
      {"مرحبا 👋🏽 Zoë … \u00a0\u2027\u202f",
       "مرحبا 👋🏽 Zoë … \u00a0\u2027\u202f"},
      {R"(C:\new\x41 \u2028)", R"(C:\new\x41 \u2028)"},
      {"\xff\xc0\xaf\xed\xa0\x80\xf4\x90\x80\x80\xc2\x85\xe2\x80",
       R"(\xff\xc0\xaf\xed\xa0\x80\xf4\x90\x80\x80\u0085\xe2\x80)"},
      {"", ""}};
  StartCore();
  std::vector<std::string> expected;
  for (const auto& [text, line] : texts) {
    MetaLog::LogError(text);
    expected.push_back("[ERROR]" + line);
  }
  EXPECT_EQ(TakeProblems(), expected);
  // Has to stay alive, because the split lines are views into it.
  const std::string file = LogFile();
  const std::vector<std::string_view> lines = Split(file, '\n');
  // The final line break leaves one empty piece at the end.
  ASSERT_EQ(lines.size(), std::size(texts) + 1);
  EXPECT_EQ(lines.back(), "");
  for (size_t i = 0; i < std::size(texts); ++i) {
    EXPECT_THAT(std::string(lines[i]),
                testing::MatchesRegex("[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9:]{8}.*"));
    // The time takes the first 19 characters.
    EXPECT_EQ(lines[i].substr(19), expected[i]);
  }
}

TEST_F(ShellTest, LoggingSurvivesAFolderThatCannotBeWritten) {
  // A plain file under the folder's name makes creating the folder fail; the console must still
  // get the line.
  data.Write("CorvaneLog", "a file in the folder's place");
  StartCore();
  EXPECT_NO_THROW(MetaLog::LogError("still said"));
  EXPECT_THAT(TakeProblems(), ElementsAre("[ERROR]still said"));
}

}  // namespace
}  // namespace corvane
