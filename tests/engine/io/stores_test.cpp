/*
 * Drives the key-value store, the protected store and the database over one real file and checks
 * what a later opening of that file finds. A store opened as a temporary or in an inner block
 * writes its pending values when it goes, so a fresh store on the same path shows what reached the
 * disk. Disk faults, a killed writer and damaged bytes are staged between such openings. Content
 * reads the raw bytes, which shows what a store would not tell about itself.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/io/database.h"
#include "engine/io/files.h"
#include "engine/io/full_disk.h"
#include "engine/io/key_value_store.h"
#include "engine/io/protected_store.h"
#include "support/engine_test.h"

namespace corvane {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;

class StoreTest : public EngineTest {
 protected:
  std::string Content() const { return std::string(AsText(ReadFile(file))); }

  const std::filesystem::path file = files.Path() / "data" / "store.db";
};

TEST_F(StoreTest, ValuesOutlastTheRunAndRemovedOnesLeaveNoTrace) {
  // The s suffix keeps the zero byte and the \xFF behind it; a plain literal turned into a string
  // would end at the zero.
  const std::string awkward = "'); DROP TABLE entries; --\0\xFF"s;
  {
    KeyValueStore store(file);
    store.SetString(awkward, awkward);
    store.SetString("empty", "");
    store.SetInt("count", -7);
    store.SetString("token", "plain-secret");
    // Setting values has not created the file yet; Save does.
    EXPECT_FALSE(exists(file));
    ASSERT_TRUE(store.Save());
    // These two changes come after Save, so the end of the block has to write them.
    store.Remove("token");
    store.SetBool("seen", true);
  }
  const KeyValueStore store(file);
  EXPECT_EQ(store.Find(awkward), awkward);
  EXPECT_EQ(store.GetString("empty", "fallback"), "");
  EXPECT_EQ(store.GetInt("count"), -7);
  EXPECT_EQ(store.GetInt(awkward, 3), 3);
  EXPECT_TRUE(store.GetBool("seen"));
  EXPECT_FALSE(store.Has("token"));
  // The token did reach the file with Save, so removing it has to wipe its bytes as well as its
  // entry.
  EXPECT_THAT(Content(), Not(HasSubstr("plain-secret")));
}

TEST_F(StoreTest, AFullDiskLosesNeitherTheOldValuesNorTheNewOnes) {
  KeyValueStore(file).SetInt("coins", 1);
  KeyValueStore store(file);
  store.SetInt("coins", 2);
  {
    const FullDisk fullDisk;
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(store.GetInt("coins"), 2);
    // A second reader still gets 1 from the file while the first store holds 2 in memory.
    EXPECT_EQ(KeyValueStore(file).GetInt("coins"), 1);
  }
  EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("store.db")));
  // Nothing is set again before this, so the 2 must have stayed pending through the failed Save.
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(KeyValueStore(file).GetInt("coins"), 2);
}

TEST_F(StoreTest, AKillInTheMiddleOfAWriteLeavesTheOldValues) {
  KeyValueStore(file).SetInt("coins", 1);
  const pid_t writer = fork();
  if (writer == 0) {
    Database database(file);
    database.Run("PRAGMA cache_size = 1");  // The change then reaches the file before its commit.
    database.Transact([&] {
      database.Run("UPDATE entries SET value = ?", {std::string(1 << 20, '9')});
      // Leaves inside the transaction without running destructors, so the child neither commits
      // nor rolls back.
      _exit(0);
    });
  }
  waitpid(writer, nullptr, 0);
  // Proves that uncommitted nines are in the file; without them the last check would pass with
  // nothing to undo.
  ASSERT_THAT(Content(), HasSubstr("99999"));
  EXPECT_EQ(KeyValueStore(file).Find("coins"), "1");
}

TEST_F(StoreTest, ADamagedFileIsSetAsideAndTheStoreWorksAgain) {
  files.Write("data/store.db", std::string(5000, '?'));
  KeyValueStore(file).SetInt("coins", 3);
  EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("store.db")));
  EXPECT_EQ(KeyValueStore(file).GetInt("coins"), 3);
  EXPECT_EQ(ReadFile(file.string() + ".damaged").size(), 5000u);
}

TEST_F(StoreTest, AProtectedValueOpensOnlyUnalteredUnderItsOwnKeyAndName) {
  ProtectedStore(file, "key").SetString("token", "top-secret");
  ProtectedStore(file, "key").SetString("blank", "");
  EXPECT_THAT(Content(), Not(HasSubstr("top-secret")));
  {
    KeyValueStore raw(file);
    std::string sealed = raw.GetString("token");
    // The sealed text is unchanged but sits under another name, which must be enough to make it
    // unreadable.
    raw.SetString("moved", sealed);
    raw.SetString("short", sealed.substr(0, 5));
  }
  const ProtectedStore store(file, "key");
  EXPECT_EQ(store.Find("token"), "top-secret");
  EXPECT_EQ(store.Find("blank"), "");
  EXPECT_EQ(store.Find("moved"), std::nullopt);
  EXPECT_EQ(store.Find("short"), std::nullopt);
  EXPECT_EQ(ProtectedStore(file, "other key").Find("token"), std::nullopt);
  // One report each for the moved value, the shortened one and the wrong key.
  EXPECT_THAT(TakeProblems(), SizeIs(3));
}

TEST_F(StoreTest, WithoutAKeyProtectedValuesStayInMemory) {
  ProtectedStore store(file, "");
  store.SetString("token", "top-secret");
  store.Save();
  EXPECT_EQ(store.Find("token"), "top-secret");
  EXPECT_FALSE(exists(file));
}

}  // namespace
}  // namespace corvane
