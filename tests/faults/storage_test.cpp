#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "engine/io/full_disk.h"
#include "engine/io/key_value_store.h"
#include "framework/framework_base.h"
#include "shell/core/game_entry.h"
#include "support/flow_test.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

/// While it lives, this thread and those that it starts cannot write to the module's files in
/// `folder`, not even as root.
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(fs::path folder) : folder_(std::move(folder)) { SetWritable(false); }
  ~ReadOnlyFolder() { SetWritable(true); }

 private:
  void SetWritable(bool writable) const {
    const auto change = writable ? fs::perm_options::add : fs::perm_options::remove;
    fs::permissions(folder_, fs::perms::owner_write, change);
    for (const auto& entry : fs::recursive_directory_iterator(folder_)) {
      if (entry.path().string().starts_with((folder_ / "devhost").string())) continue;
      fs::permissions(entry, fs::perms::owner_write, change);
    }
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3};
    __user_cap_data_struct powers[_LINUX_CAPABILITY_U32S_3]{};
    syscall(SYS_capget, &header, powers);
    powers[0].effective = powers[0].permitted & ~(writable ? 0 : CAP_TO_MASK(CAP_DAC_OVERRIDE));
    syscall(SYS_capset, &header, powers);
  }

  fs::path folder_;
};

/// The process is killed in the middle of the next write that takes a file beyond 8 KiB.
void DieInALargeWrite() {
  std::signal(SIGXFSZ, [](int) { raise(SIGKILL); });
  const rlimit limit{8192, 8192};
  setrlimit(RLIMIT_FSIZE, &limit);
}

class StorageFaults : public FlowTest {
 protected:
  StorageFaults() {
    options.data = data_.Path();
    options.resourceMode = api::ResourceMode::Updatable;
    options.headless = false;  // Nothing is drawn, and the rasteriser's threads survive no fork.
    KeyValueStore(options.data / "Settings.db").SetString("kept", "old");
  }

  void TearDown() override {
    FlowTest::TearDown();
    EXPECT_EQ(KeyValueStore(options.data / "Settings.db").GetString("kept"), "old");
  }

  /// The back-end writes its files before the fault sets in.
  void Publish() {
    backend().resources().HostPackage();
    backend().resources().Publish();
    Launch();
  }

  void ExpectAWorkingStart() {
    Start();
    EXPECT_EQ(GameEntry::Setting().GetString("kept"), "old");
    Enter(devhost::EditorMessage(), "ProcedurePinch");
    EXPECT_THAT(Entities("CharacterDec"), testing::Not(testing::IsEmpty()));
    host().module().SetPaused(true);
    host().Stop();
  }

  /// Runs `life` in a process of its own, and tells whether that was killed.
  bool IsKilledIn(const std::function<void()>& life) {
    fs::remove_all(options.data / "CorvaneLog");  // It must not be the large file.
    const pid_t child = fork();
    if (child == 0) {
      [&]() noexcept {
        Publish();
        life();
      }();
      _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  }

  bool IsStored(std::string_view name) { return fs::exists(options.data / name); }

 private:
  TempFolder data_;
};

TEST_F(StorageFaults, EachStartGetsFurtherAfterAKillInTakeOverUpdateAndSettingsWrite) {
  ASSERT_TRUE(IsKilledIn([&] {
    DieInALargeWrite();
    Start();
  }));
  EXPECT_TRUE(IsStored("Resources") && !IsStored("Resources/AndroidVersion.txt"));

  ASSERT_TRUE(IsKilledIn([&] {
    host().Hold({"get_resources"});
    Launch();
    host().Release(AwaitHeld("get_resources").trans);
    DieInALargeWrite();
    Step(100);
  }));
  EXPECT_TRUE(IsStored("Resources/AndroidVersion.txt") && IsStored("Resources/Staging"));

  ASSERT_TRUE(IsKilledIn([&] {
    Start();
    GameEntry::Setting().SetString("kept", std::string(50'000, 'n'));
    DieInALargeWrite();
    GameEntry::Setting().Save();
  }));
  EXPECT_TRUE(IsStored("Settings.db-journal"));

  ExpectAWorkingStart();
}

TEST_F(StorageFaults, TheModuleWorksOnAFullDiskInAReadOnlyFolderAndAfterwards) {
  Tolerate("");
  Publish();
  {
    const FullDisk full;
    ExpectAWorkingStart();
  }
  {
    const ReadOnlyFolder readOnly(options.data);
    ExpectAWorkingStart();
  }
  EXPECT_FALSE(IsStored("Resources/AndroidVersion.txt"));
  ExpectAWorkingStart();
  EXPECT_TRUE(IsStored("Resources/AndroidVersion.txt"));
}

}  // namespace
}  // namespace corvane
