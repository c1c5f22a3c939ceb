/*
 * Checks what is remembered about the signed-in user, and how. The stored-user tests run the
 * module several times on one data folder, saving at the end of a run, and look at the raw files
 * in between. That way they see both what a later run reads and what lies on disk in the clear.
 * The last test uses the ordinary shell fixture and follows the coin notifications.
 */
#include "shell/core/user_account.h"

#include "shell/core/shell_test.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

/// Each call of `InOneRun` is one start of the module on the same data folder.
class StoredUserTest : public testing::Test {
 protected:
  // Builds an engine for this call alone and destroys it on return, so nothing but the files in
  // the data folder links two runs.
  void InOneRun(const std::function<void(CurrentUser&)>& steps) {
    const Engine engine;
    Service<Console>().sink = nullptr;
    GameEntry::RegisterCoreComponents(
        CreateFramework({.dataFolder = data.Path(), .protectedStoreKey = "the embedder's key"}));
    steps(SignedInUser());
    // Saves while the engine and its stores still exist.
    UserAccount::ShareInstence().saveDataSync();
  }

  // Searches the raw bytes of the files in all subfolders, so text that was encrypted is not
  // found.
  bool AnyFileHolds(std::string_view text) const {
    for (const auto& entry : fs::recursive_directory_iterator(data.Path())) {
      if (entry.is_regular_file() && Contains(AsText(ReadFile(entry)), text)) return true;
    }
    return false;
  }

  TempFolder data;
};

TEST_F(StoredUserTest, OutlastsTheRunWithItsCredentialsEncrypted) {
  InOneRun([](CurrentUser& user) {
    EXPECT_EQ(user.gender(), UserGender::Unkonw);
    user.setUid("plain-uid");
    user.setGender(UserGender::Male);
    user.setToken("secret-1");
    user.setSso_token("secret-2");
    user.SetSign("secret-3");
  });
  // Finding the uid proves that the data was written and that the search works; only then does the
  // absence of the secrets mean anything.
  EXPECT_TRUE(AnyFileHolds("plain-uid"));
  EXPECT_FALSE(AnyFileHolds("secret-"));
  InOneRun([](CurrentUser& user) {
    EXPECT_EQ(user.gender(), UserGender::Male);
    EXPECT_EQ(user.uid() + user.token() + user.sso_token() + user.Sign(),
              "plain-uidsecret-1secret-2secret-3");
  });

  // Nothing has been read in this run when the user signs out.
  InOneRun([](CurrentUser&) { UserAccount::ShareInstence().userSignOut(); });
  InOneRun([](CurrentUser& user) {
    EXPECT_EQ(user.gender(), UserGender::Unkonw);
    EXPECT_EQ(user.uid() + user.token() + user.sso_token() + user.Sign(), "");
  });
}

TEST_F(StoredUserTest, MovesCredentialsOfAnEarlierInstallOutOfTheClear) {
  // Puts a token into the plain preferences, as an earlier install would have left it.
  InOneRun(
      [](CurrentUser&) { GameEntry::Base().Preferences().SetString("kUser_token", "secret-old"); });
  ASSERT_TRUE(AnyFileHolds("secret-old"));
  // A run that does nothing with the user must already move the token; the next one reads it from
  // its new place.
  InOneRun([](CurrentUser&) {});
  EXPECT_FALSE(AnyFileHolds("secret-old"));
  InOneRun([](CurrentUser& user) { EXPECT_EQ(user.token(), "secret-old"); });
}

TEST_F(StoredUserTest, AnInvalidLoginClearsTheUserButNotCoinsOrCountry) {
  InOneRun([](CurrentUser& user) {
    UserAccount& account = UserAccount::ShareInstence();
    user.setUid("7");
    user.setCoinNumber(5);
    user.countryCode = "SA";
    account.setLastLoginTime("1");
    account.setExpiresTime("2");
    EXPECT_TRUE(account.isLoginValid());
    account.setExpiresTime("");
    // Both times were set for the valid login; an empty expiry time ends it, and the coins and the
    // country are still there afterwards.
    EXPECT_FALSE(account.isLoginValid());
    EXPECT_FALSE(user.isInfoFullComplete());
    EXPECT_EQ(user.coinNumber(), 5);
    EXPECT_EQ(user.countryCode, "SA");
  });
}

TEST_F(ShellTest, CoinSubscribersSeeTheOldBalanceAndOnlyChanges) {
  StartCore();
  CurrentUser& user = SignedInUser();
  std::string seen;
  // Subscribers are called before the new balance is stored, so coinNumber() still gives the old
  // one.
  user.coinChangedAction.Add(
      [&](int now) { seen += fmt::format("{}>{} ", user.coinNumber(), now); });
  // The first 0 equals the initial balance and the second 30 repeats the one before, so neither is
  // announced.
  for (const int coins : {0, 30, 30, 10}) user.setCoinNumber(coins);
  EXPECT_EQ(seen, "0>30 30>10 ");
}

}  // namespace
}  // namespace corvane
