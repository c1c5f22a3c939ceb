/*
 * Checks the progress shown while resources are updated. The fixture brings the shell into the
 * update procedure with a total of 400 bytes, and the test then fires the updater's events itself.
 * A probe in place of the download screen collects the fraction and text it is given. The fraction
 * is the bytes of finished and running resources divided by the total.
 */
#include "data/asset_utility.h"
#include "framework/resource_updater.h"
#include "shell/core/builtin_data_component.h"
#include "shell/flow/flow_procedures.h"
#include "shell/flow/procedure_preload.h"
#include "shell/flow/resource_steps.h"
#include "shell/link/link_test.h"

namespace corvane {
namespace {

/// Keeps what the download screen is asked to show.
struct ScreenProbe final : ResourceScreen {
  // Three decimals are enough to tell the steps of this test apart.
  void Progress(float progress, std::string_view loadString) override {
    shown.push_back(fmt::format("{:.3f} {}", progress, loadString));
  }
  void SetResourceUIType(ResourceUIType) override {}
  void Release() override {}
  std::vector<std::string> shown;
};

/// The resource update, entered with nothing to download so that only the events below move it.
class ResourceUpdateTest : public LinkTest {
 protected:
  // Writes the least the preload accepts, empty data tables and an empty dictionary, before the
  // link starts and looks for them.
  ResourceUpdateTest() {
    for (const std::string_view name : ProcedurePreload::DataTableNames) {
      files.Write(AssetUtility::GetDataTableAsset(name, false), "");
    }
    files.Write("Assets/Game/UpdateOnLoad/Localization/English.xml", "<Dictionaries/>");
    StartLink();
    RegisterFlowProcedures();
    Step();
    GameEntry::BuiltinData().m_UpdateResourceFormTemplate = &Build("{}").Add<ScreenProbe>();
    // Handed over before the change, since the procedure reads the total of its progress from it.
    GameEntry::Procedure().SetData(HandOver::kUpdateLength, int64_t{400});
    GameEntry::Procedure().Change(ProcedureId::UpdateResources);
  }

  std::vector<std::string> Shown() {
    // Takes the lines out of the screen instance, so a call returns only what was added since the
    // one before.
    return std::exchange(
        dynamic_cast<ScreenProbe&>(*GameEntry::BuiltinData().InstenceTransitionForm()).shown, {});
  }
  static void Fire(const auto& event) { GameEntry::Event().Fire(event); }
};

TEST_F(ResourceUpdateTest, ShowsTheCompressedBytesOfTheResourcesUnderWay) {
  using testing::ElementsAre;
  // Builds a failure of "b" with two retries in all; the argument says how many are used up.
  const auto failure = [](int retry) {
    return ResourceUpdateFailed{
        .name = "b", .url = "u", .retryCount = retry, .totalRetryCount = 2, .errorMessage = "lost"};
  };
  Fire(ResourceUpdateStarted{"a"});
  Fire(ResourceUpdateStarted{"b"});
  // Starting a resource shows nothing yet, and progress for a name that was never started is
  // ignored.
  Fire(ResourceUpdateProgressed{"unknown", 90});
  EXPECT_THAT(Shown(), testing::IsEmpty());

  Fire(ResourceUpdateSucceeded{"a", 100});
  Fire(ResourceUpdateProgressed{"b", 50});
  Fire(failure(1));
  Fire(ResourceUpdateStarted{"b"});
  Fire(ResourceUpdateProgressed{"b", 120});
  Fire(ResourceUpdateStarted{"b"});
  // "a" ends with 100 of 400 bytes, 0.250, and 50 bytes of "b" make 0.375. The failure and the
  // restart after it give one line back at 0.250. Then 220 of 400 is 0.550, and another start
  // takes the bytes of "b" away again.
  EXPECT_THAT(Shown(), ElementsAre("0.250 Updating resources...", "0.375 Updating resources...",
                                   "0.250 Updating resources...", "0.550 Updating resources...",
                                   "0.250 Updating resources..."));

  // The retries are used up, so this failure is reported as a problem; the first one was only
  // reflected in the progress.
  Fire(failure(2));
  EXPECT_THAT(Shown(), testing::IsEmpty());
  EXPECT_THAT(TakeProblems(), ElementsAre(testing::HasSubstr(
                                  "Update resource 'b' failure from 'u' with error message "
                                  "'lost', retry count '2'.")));
}

}  // namespace
}  // namespace corvane
