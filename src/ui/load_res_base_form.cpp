/*
 * Requests every record of the form's own copy of the data and turns the share of settled ones
 * into a slider value and a percentage. Cache hits, finished loads and records that were given up
 * all meet in `OnLoaded`, which marks the record and refreshes the progress. A progress of exactly
 * 1 runs the completion action and then closes the form.
 */
#include "ui/load_res_base_form.h"

#include <algorithm>

#include "data/dynamic_res_mgr_component.h"
#include "shell/core/meta_log.h"

namespace corvane {
namespace {

// Includes the first attempt: from a count of 0, failures one and two raise it to 1 and 2 and load
// again, and the third makes it 3 and gives up.
constexpr int kMaxAttempts = 3;

}  // namespace

void LoadResBaseForm::StartLoad() {
  RefreshProgrss(0);
  isCanClose = false;
  progrss->Object().SetActive(true);
  // With no records `OnLoaded` would never run, so the finished state is set here; otherwise the
  // form would stay open.
  if (resData->resDic.empty()) RefreshProgrss(1);
  for (const ResStruct& record : resData->resDic) LoadRes(record);
}

void LoadResBaseForm::CloseUIForm() {
  if (_progressValue != 1) return;
  progrssLb->text.clear();
  if (IsActiveAndEnabled()) Close();
}

void LoadResBaseForm::Describe(Fields& fields) {
  UGuiForm::Describe(fields);
  fields.Add("progrss", progrss);
  fields.Add("progrssLb", progrssLb);
}

void LoadResBaseForm::OnOpen(const UserData& userData) {
  UGuiForm::OnOpen(userData);
  const auto data = userData.As<LoadResBaseFormData>();
  if (!data) Fail("the preload form opens with a LoadResBaseFormData");
  resData = *data;
  StartLoad();
}

void LoadResBaseForm::LoadRes(const ResStruct& record) {
  const std::string& name = record.resName;
  DynamicResMgrComponent& cache = GameEntry::DynamicResMgr();
  // A cached resource settles inside this call, so the form can complete while `StartLoad` is
  // still running.
  if (cache.Find(name)) return OnLoaded(name);

  resData->SetResLoadState(name, ResStruct::ResState::Loading);
  AssetHandlers handlers;
  // The handlers hold a copy of the name because they can run after this call has returned.
  handlers.loaded = WhileAlive([this, name](auto&&...) { OnLoaded(name); });
  handlers.failed =
      WhileAlive([this, name](const std::string& path, LoadStatus, const std::string& error,
                              const UserData&) { OnFailed(name, path, error); });
  cache.LoadAsset(name, record.AssetPath(), std::move(handlers));
}

void LoadResBaseForm::OnLoaded(const std::string& resName) {
  resData->SetResLoadState(resName, ResStruct::ResState::Loaded);
  RefreshProgrss(resData->GetResLoadProgress());
}

void LoadResBaseForm::OnFailed(const std::string& resName, const std::string& path,
                               const std::string& error) {
  MetaLog::LogError(
      fmt::format("Can not load res {} from {} with error message {}", resName, path, error));
  const auto record = std::ranges::find(resData->resDic, resName, &ResStruct::resName);
  if (record != resData->resDic.end() && ++record->reLoadCount < kMaxAttempts) {
    LoadRes(*record);
  } else {
    // Giving up marks the record as loaded, so one broken resource cannot keep the progress below
    // 1 for good.
    OnLoaded(resName);
  }
}

void LoadResBaseForm::RefreshProgrss(float num) {
  if (!IsActiveAndEnabled() || !progrss || !progrssLb) return;
  progrss->SetValue(num);
  _progressValue = num;
  // A share of 0.5 reads "50.00%".
  progrssLb->text = fmt::format("{:.2f}%", num * 100);
  if (num != 1) return;
  // Runs before the close, so the action still finds the form open.
  if (resData->loadedComplete) resData->loadedComplete();
  CloseUIForm();
}

}  // namespace corvane
