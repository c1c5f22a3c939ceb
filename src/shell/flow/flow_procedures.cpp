#include "shell/flow/flow_procedures.h"

#include "engine/scene/component_registry.h"
#include "shell/core/game_entry.h"
#include "shell/flow/developer_entry.h"
#include "shell/flow/procedure_change_scene.h"
#include "shell/flow/procedure_check_version.h"
#include "shell/flow/procedure_empty.h"
#include "shell/flow/procedure_launch.h"
#include "shell/flow/procedure_preload.h"
#include "shell/flow/procedure_splash.h"
#include "shell/flow/procedure_update_resources.h"
#include "shell/flow/resource_steps.h"

namespace corvane {

void RegisterFlowProcedures() {
  using enum ProcedureId;
  ProcedureMachine& machine = GameEntry::Procedure();
  machine.Register<ProcedureLaunch>(Launch);
  machine.Register<ProcedureSplash>(Splash);
  machine.Register<ProcedureInitResources>(InitResources);
  machine.Register<ProcedureCheckVersion>(CheckVersion);
  machine.Register<ProcedureUpdateVersion>(UpdateVersion);
  machine.Register<ProcedureVerifyResources>(VerifyResources);
  machine.Register<ProcedureCheckResources>(CheckResources);
  machine.Register<ProcedureUpdateResources>(UpdateResources);
  machine.Register<ProcedurePreload>(Preload);
  machine.Register<ProcedureChangeScene>(ChangeScene);
  machine.Register<ProcedureEmpty>(Empty);
  machine.Register<ProcedureMain>(Main);
  RegisterComponents<EditorDebugForm, EditorDebugHelper>();
  machine.Start(Launch);
}

}  // namespace corvane
