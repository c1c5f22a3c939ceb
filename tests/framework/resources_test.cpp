/*
 * Reads assets in the three resource modes: straight from the content folder, from a listed
 * package, and from a folder kept up to date by downloads. The update tests publish a release into
 * a folder served on loopback, fetch its version list, check what is installed and download the
 * rest. The server can spoil chosen answers and counts requests, which shows what was really
 * fetched. A restart stands for a new run of the program, as the downloaded files stay in the data
 * folder.
 */
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/error.h"
#include "engine/core/text.h"
#include "engine/io/compression.h"
#include "engine/io/files.h"
#include "engine/io/full_disk.h"
#include "engine/io/loopback_server.h"
#include "engine/scene/object_template.h"
#include "framework/framework_test.h"
#include "framework/resource_manager.h"
#include "framework/resource_publishing.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;

// The folder decides when a file is fetched: UpdateOnLoad at start-up, UpdateOnUse when first
// read. Both hat files belong to one resource, stored as hat.dat.
const std::string kTable = "Assets/Game/UpdateOnLoad/table.txt";
const std::string kWords = "Assets/Game/UpdateOnLoad/my words.txt";
const std::string kHat = "Assets/Game/UpdateOnUse/hat.txt";
const std::string kHatModel = "Assets/Game/UpdateOnUse/hat.model.bin";
const std::string kShipped = "Assets/Game/Package/shipped.txt";

class ResourcesTest : public FrameworkTest {
 protected:
  ResourceManager& Resources() const { return Get<ResourceManager>(); }

  void Settle() {
    while (engine.IsLoading()) Step();
  }

  /// The asset's text, or the message of its failure.
  std::string Read(const std::string& path, AssetType type = {}) {
    // The callbacks write to this local by reference, so Read may return only after Settle has let
    // them run.
    std::string outcome;
    Resources().LoadAsset(
        path,
        {.loaded = [&](auto&, auto& asset, float,
                       auto&) { outcome = dynamic_cast<DataAsset&>(*asset).Text(); },
         .failed =
             [&](auto&, LoadStatus status, auto& message, auto&) {
               // Set on failure alone; a later success leaves the old status standing.
               lastStatus = status;
               outcome = message;
             }},
        {}, type);
    // Neither callback may run inside LoadAsset itself.
    EXPECT_EQ(outcome, "");
    Settle();
    return outcome;
  }

  std::optional<LoadStatus> lastStatus;
};

TEST_F(ResourcesTest, EditorModeReadsTheContentFolderAndNothingOutsideIt) {
  files.Write(kTable, "table");
  data.Write("secret.txt", "secret");
  EXPECT_EQ(Read(kTable), "table");
  EXPECT_THAT(Read(kTable, AssetTypeOf<ObjectTemplate>()), HasSubstr("ObjectTemplate"));
  EXPECT_EQ(lastStatus, LoadStatus::TypeError);
  const fs::path secret = data.Path() / "secret.txt";
  // The same file by its absolute path and by one that climbs out of the content folder.
  for (const fs::path& path : {secret, secret.lexically_relative(files.Path())}) {
    EXPECT_THAT(Read(path), HasSubstr("not a name inside its folder"));
  }
}

TEST_F(ResourcesTest, PackageModeServesWhatItsListNamesOnceInitialised) {
  files.Write(kTable, "table");
  files.Write(kShipped, "shipped");
  Restart(ResourceMode::Package);
  EXPECT_THROW(Resources().InitPackage(), Error);
  // Files under Package can be read before the list is there; others answer NotReady.
  EXPECT_EQ(Read(kShipped), "shipped");
  Read(kTable);
  EXPECT_EQ(lastStatus, LoadStatus::NotReady);

  WritePackageList(files.Path());
  // Written after the list, so it is in the folder but unknown to the package.
  files.Write(kHat, "unlisted");
  Resources().InitPackage();
  EXPECT_EQ(Read(kTable), "table");
  Read(kHat);
  EXPECT_EQ(lastStatus, LoadStatus::NotExist);
}

TEST(VersionListTest, RefusesMalformedListsAndNamesThatLeaveTheFolder) {
  const std::string entry =
      R"({"name":"Game/a","hash":7,"compressedLength":9,"files":[{"extension":".x","length":3}]})";
  const std::string good = R"({"version":1,"resources":[)" + entry + "]}";
  // The text is in the exact form that Serialize writes, so equality proves a full round trip.
  EXPECT_EQ(VersionList::Parse(good).Serialize(), good);
  // Names that climb out, are absolute or hold a null character; a negative, an oversized and a
  // mistyped number; a null and a repeated entry; a list of the wrong kind and one cut short.
  for (const auto& [from, to] : {std::pair<std::string, std::string>{"Game/a", "Game/../../a"},
                                 {"Game/a", "/etc/a"},
                                 {"Game/a", "Game/a\\u0000"},
                                 {":3", ":-3"},
                                 {":3", ":99999999999"},
                                 {":7", ":[]"},
                                 {entry, "null"},
                                 {entry, entry + "," + entry},
                                 {good, "[]"},
                                 {good, good.substr(0, 40)}}) {
    EXPECT_THROW(VersionList::Parse(ReplaceAll(good, from, to)), Error) << to;
  }
}

/// A resource server on loopback, with release 1 published.
class UpdateTest : public ResourcesTest {
 protected:
  enum class Fault { Drop, Corrupt, Swap };

  UpdateTest() {
    source.Write(kWords, "words");
    source.Write(kHatModel, "model");
    Publish(1);
    Restart(ResourceMode::Updatable);
  }

  // Only the table and the hat depend on the version. The words and the model keep their hash from
  // release to release unless a test rewrites them.
  void Publish(int version) {
    source.Write(kTable, fmt::format("table {}", version));
    source.Write(kHat, fmt::format("hat {}", version));
    release.internalResourceVersion = version;
    digest = WriteResourceServer(source.Path(), served.Path(), release);
  }

  /// Spoils the next `times` answers whose address contains `part`.
  void Spoil(const std::string& part, Fault fault, int times = 1000) {
    // Serve uses the same fields on the server's side, hence the lock here and in the request
    // count.
    const std::lock_guard lock(mutex_);
    spoiled_ = {part, fault, times};
  }

  int TakeRequestCount() {
    const std::lock_guard lock(mutex_);
    return std::exchange(requests_, 0);
  }

  /// The steps of a start-up; none when the version list could not be had.
  std::optional<UpdateResult> Update() {
    ResourceUpdater& updater = Resources().Updater();
    updater.updatePrefix = server_.Url("/Android/");
    listError.reset();
    // An installed list of this version is not fetched again, which is how a second run can do
    // without requests.
    if (updater.NeedsVersionList(release.internalResourceVersion)) {
      updater.UpdateVersionList(digest, [&](const auto& error) { listError = error; });
      Settle();
    }
    if (listError) return std::nullopt;
    check = updater.CheckResources();
    std::optional<UpdateResult> result;
    // The exchange returns the previous result, which must be empty: a second call of the callback
    // would fail the test.
    updater.UpdateResources(
        [&](UpdateResult outcome) { EXPECT_FALSE(std::exchange(result, outcome)); });
    Settle();
    return result;
  }

  /// A new run that goes on with what it has.
  void RestartOffline() {
    // Sets no address and asks for no list, so the check has only the stored files to go by.
    Restart(ResourceMode::Updatable);
    check = Resources().Updater().CheckResources();
  }

  void NoteTableEvents() {
    const auto note = [](const std::string& name, const std::string& line) {
      if (name.ends_with("table")) Note("{}", line);
    };
    // Subscriptions belong to the present framework's bus, so after a restart this has to be
    // called again. The handlers copy the local lambda, as they outlive this call.
    On<ResourceUpdateStarted>([=](const auto& event) { note(event.name, "start"); });
    On<ResourceUpdateSucceeded>([=](const auto& event) { note(event.name, "success"); });
    On<ResourceUpdateFailed>([=](const auto& event) {
      note(event.name, fmt::format("failure {}/{}", event.retryCount, event.totalRetryCount));
    });
  }

  TempFolder source;
  TempFolder served;
  ResourceRelease release;
  VersionListDigest digest;
  std::optional<std::string> listError;
  ResourceCheck check;

 private:
  void Serve(const httplib::Request& request, httplib::Response& response) {
    const std::lock_guard lock(mutex_);
    ++requests_;
    std::string content(AsText(ReadFile(JoinInside(served.Path(), request.path.substr(1)))));
    // The address is compared first, so other requests do not use up the count.
    if (Contains(request.path, spoiled_.part) && spoiled_.times-- > 0) {
      if (spoiled_.fault == Fault::Drop) return LoopbackServer::DropHalfway(response, content);
      // Flips the lowest bit of the middle byte and keeps the length.
      if (spoiled_.fault == Fault::Corrupt) content[content.size() / 2] ^= 1;
      // Sound in itself and of the right length, so that only the hash gives it away.
      if (spoiled_.fault == Fault::Swap) content = Compress("table X");
    }
    response.body = content;
  }

  std::mutex mutex_;
  struct {
    std::string part;
    Fault fault = Fault::Drop;
    int times = 0;
  } spoiled_;
  int requests_ = 0;
  // Declared last, so it is built after the mutex and the fields that its handler uses and is
  // destroyed before them.
  LoopbackServer server_{std::bind_front(&UpdateTest::Serve, this)};
};

TEST_F(UpdateTest, DownloadsWhatStartUpNeedsThenOnlyWhatIsUsedOrHasChanged) {
  Read(kTable);
  EXPECT_EQ(lastStatus, LoadStatus::NotReady);
  std::int64_t progress = 0;
  On<ResourceUpdateProgressed>([&](const auto& event) { progress += event.currentLength; });
  ASSERT_EQ(Update(), UpdateResult::Updated);
  // The table and the words; the hat waits for its first use.
  EXPECT_EQ(check.updateCount, 2);
  EXPECT_EQ(progress, check.totalCompressedLength);
  EXPECT_EQ(Read(kWords), "words");
  // One for the version list and one for each of the two files.
  EXPECT_EQ(TakeRequestCount(), 3);

  // Starts the download of the hat resource, which the two reads below then share: three loads,
  // one request.
  Resources().LoadAsset(kHatModel, {});
  EXPECT_EQ(Read(kHat), "hat 1");
  EXPECT_EQ(Read(kHatModel), "model");
  EXPECT_EQ(TakeRequestCount(), 1);
  EXPECT_TRUE(exists(Resources().ReadWriteFolder() / "Game/UpdateOnUse/hat.dat"));

  Restart(ResourceMode::Updatable);
  ASSERT_EQ(Update(), UpdateResult::Updated);
  EXPECT_EQ(Read(kHat), "hat 1");
  // The list and all the files are already stored, the hat included.
  EXPECT_EQ(TakeRequestCount(), 0);

  Publish(2);
  Restart(ResourceMode::Updatable);
  ASSERT_EQ(Update(), UpdateResult::Updated);
  // Only the table counts: the words are unchanged, and the changed hat is fetched when it is
  // read.
  EXPECT_EQ(check.updateCount, 1);
  EXPECT_EQ(Read(kTable), "table 2");
  EXPECT_EQ(Read(kHat), "hat 2");
}

TEST_F(UpdateTest, SurvivesDroppedConnections) {
  NoteTableEvents();
  Spoil("table", Fault::Drop, 2);
  EXPECT_EQ(Update(), UpdateResult::Updated);
  // The count is of retries already made, so the first failure is 0 and the third attempt
  // succeeds.
  EXPECT_EQ(TakeTrace(), "start, failure 0/3, start, failure 1/3, start, success");
  EXPECT_EQ(Read(kTable), "table 1");
  Spoil("hat", Fault::Drop, 1);
  EXPECT_EQ(Read(kHat), "hat 1");
}

TEST_F(UpdateTest, RefusesACorruptedFileKeepsTheOldVersionWholeAndResumesLater) {
  ASSERT_EQ(Update(), UpdateResult::Updated);
  source.Write(kWords, "new words");
  Publish(2);
  for (const Fault fault : {Fault::Corrupt, Fault::Swap}) {
    NoteTableEvents();
    // The default of 1000 spoiled answers outlasts the first attempt and its three retries.
    Spoil("table", fault);
    EXPECT_EQ(Update(), UpdateResult::DownloadFailed);
    EXPECT_THAT(TakeTrace(), testing::EndsWith("start, failure 3/3"));
    RestartOffline();
    // The new words must not show beside the old table, because a version takes effect only as a
    // whole.
    EXPECT_EQ(Read(kTable) + ", " + Read(kWords), "table 1, words");
  }

  Restart(ResourceMode::Updatable);
  Spoil("hat", Fault::Corrupt);
  ASSERT_EQ(Update(), UpdateResult::Updated);
  // The new words from the failed runs were kept, so only the table is left to fetch.
  EXPECT_EQ(check.updateCount, 1);
  EXPECT_EQ(Read(kTable) + ", " + Read(kWords), "table 2, new words");
  EXPECT_THAT(Read(kHat), AllOf(HasSubstr(kHat), HasSubstr("cannot fetch")));
}

TEST_F(UpdateTest, RefusesAVersionListThatDoesNotMatchItsDigest) {
  const VersionListDigest good = digest;
  // One field is wrong at a time, the others being restored, so each is shown to be checked by
  // itself.
  for (const auto field : {&VersionListDigest::length, &VersionListDigest::compressedLength,
                           &VersionListDigest::compressedHashCode}) {
    digest = good;
    digest.*field = -1;
    EXPECT_EQ(Update(), std::nullopt);
    EXPECT_THAT(listError.value_or(""), HasSubstr("/Android/VersionList."));
  }
  // A refused list leaves nothing behind, not even the folder.
  EXPECT_FALSE(exists(Resources().ReadWriteFolder()));
}

TEST_F(UpdateTest, AKillWhileTheNewVersionMovesInIsFinishedByTheNextStart) {
  ASSERT_EQ(Update(), UpdateResult::Updated);
  EXPECT_EQ(Read(kHat), "hat 1");
  source.Write(kWords, "new words");
  Publish(2);
  // The move gets as far as the words, and then meets a folder in the table's place.
  const fs::path table = Resources().ReadWriteFolder() / "Game/UpdateOnLoad/table.dat";
  // A folder cannot be replaced by the table's file, so the move stops partway, as a kill would
  // stop it.
  remove(table);
  create_directory(table);
  EXPECT_EQ(Update(), UpdateResult::CannotStore);
  EXPECT_THAT(TakeProblems(), testing::Not(testing::IsEmpty()));
  remove(table);

  RestartOffline();
  // Everything had been downloaded before the move, so the next start completes it without the
  // server.
  EXPECT_EQ(check.updateCount, 0);
  EXPECT_EQ(Read(kTable) + ", " + Read(kWords), "table 2, new words");
  // The installed hat belongs to version 1 and must not be served under the new list.
  EXPECT_NE(Read(kHat), "hat 1");
}

TEST_F(UpdateTest, AHostPackageNeedsNoDownloadUntilAFileOfItIsDamaged) {
  const TempFolder package;
  WriteHostPackage(source.Path(), package.Path(), release);
  EXPECT_EQ(ReadFile(package.Path() / "AndroidVersion.txt"),
            ReadFile(served.Path() / "AndroidVersion.txt"));
  // Puts the package where downloads would be stored, so that its list and files count as
  // installed.
  copy(package.Path() / "Android", Resources().ReadWriteFolder(), fs::copy_options::recursive);
  ASSERT_EQ(Update(), UpdateResult::Updated);
  EXPECT_EQ(Read(kHat), "hat 1");
  EXPECT_EQ(TakeRequestCount(), 0);

  // Cut to 2 bytes, the file no longer has its listed length; the check finds this and fetches the
  // table alone.
  resize_file(Resources().ReadWriteFolder() / "Game/UpdateOnLoad/table.dat", 2);
  ASSERT_EQ(Update(), UpdateResult::Updated);
  EXPECT_EQ(Read(kTable), "table 1");
  EXPECT_EQ(TakeRequestCount(), 1);
}

TEST_F(UpdateTest, OnAFullDiskTheModuleGoesOnWithWhatIsInstalledOrShipped) {
  // Lies in the content folder, as a file shipped with the program would.
  files.Write(kHat, "shipped hat");
  ASSERT_EQ(Update(), UpdateResult::Updated);
  Publish(2);
  const FullDisk fullDisk;
  EXPECT_EQ(Update(), UpdateResult::CannotStore);
  EXPECT_EQ(Read(kTable), "table 1");
  // The hat was not downloaded before the disk filled up, so the shipped copy answers.
  EXPECT_EQ(Read(kHat), "shipped hat");
}

}  // namespace
}  // namespace corvane
