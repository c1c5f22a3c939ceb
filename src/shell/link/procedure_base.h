#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "shell/core/game_entry.h"
#include "shell/link/host_message.h"
#include "shell/link/procedure_id.h"
#include "shell/link/scene_change_data.h"

namespace corvane {

/// The base of all procedures of the module. An override of `OnEnter` or `OnLeave` calls this
/// one's. A change of procedure or scene takes effect inside the call that asks for it.
class ProcedureBase : public Procedure {
 public:
  /// Throws before the first procedure is entered and after the last is left.
  static ProcedureBase& Current();
  /// The current procedure or, while a scene change is under way, the one that it enters.
  static std::optional<ProcedureId> CurrentOrComing();

  void OnInit(ProcedureMachine& machine) override { procedureMgr_ = &machine; }
  void OnEnter() override;
  void OnLeave(bool shuttingDown) override;

  /// The events of every form, while this procedure is current.
  virtual void OpenUIFormSuccess(const FormOpened& /*event*/) {}
  virtual void OpenUIFormFail(const FormOpenFailed& /*event*/) {}
  /// The host asks for a form.
  virtual void ShowUI(int /*uIFormId*/, const HostMessage& /*dictionary*/) {}
  /// Whether it is unloading or loading a scene; host commands wait meanwhile.
  virtual bool IsChangingScene() const { return false; }

  ProcedureBase* GetState(ProcedureId id) const;
  template <class T>
  std::optional<T> GetData(std::string_view name) const {
    return procedureMgr_->GetData<T>(name);
  }
  template <class T>
  void SetData(std::string_view name, T data) {
    procedureMgr_->SetData(name, std::move(data));
  }

  void ChangeProcedureState(ProcedureId id) { procedureMgr_->Change(id); }
  void ChangeSceneState() { ChangeProcedureState(ProcedureId::ChangeScene); }

  /// Changes to the record's scene and procedure. For a scene without a table row it logs an error
  /// and tells the record that it failed; nothing else changes then.
  void ChangeToScene(const std::shared_ptr<BaseChangeSceneData>& data);
  void ChangeToScene(int nextSceneID, ProcedureId procedureType);
  /// Unloads every scene and goes idle, then calls `completion`; or calls `interrupted`, when
  /// another change takes its place first.
  void UnLoadAllLoadedScene(std::function<void()> completion = {},
                            std::function<void()> interrupted = {});
  /// Returns to the scene before this one, or goes idle when the host opened this one.
  void ShopBack();

  /// The record of the latest scene change; null when there is none or it is no `T`.
  template <class T = BaseChangeSceneData>
  std::shared_ptr<T> GetSceneData() const {
    return std::dynamic_pointer_cast<T>(GetData<SceneData>(kSceneData).value_or(nullptr));
  }

  /// Wraps `callback` so that it does nothing once this visit of the procedure has ended.
  template <class Callback>
  auto WhileCurrent(Callback callback) const {
    return visit_.Guard(std::move(callback));
  }

 protected:
  /// Expires when this visit of the procedure ends.
  Scope::Token Visit() const { return visit_.GetToken(); }

  /// Calls `method` for each framework event of its type until the procedure is left.
  template <class Self, class Event>
  void Listen(void (Self::*method)(const Event&)) {
    subscriptions_.push_back(GameEntry::Event().Subscribe(static_cast<Self*>(this), method));
  }

  void SetSceneData(std::shared_ptr<BaseChangeSceneData> data) {
    SetData<SceneData>(kSceneData, std::move(data));
  }

 private:
  using SceneData = std::shared_ptr<BaseChangeSceneData>;
  static constexpr std::string_view kSceneData = "SceneData";

  void BeginChange(SceneData data);

  ProcedureMachine* procedureMgr_ = nullptr;
  Scope visit_;
  std::vector<Subscription> subscriptions_;
};

}  // namespace corvane
