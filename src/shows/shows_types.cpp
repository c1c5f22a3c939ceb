/*
 * Connects these screens to two registries: their component types go to the component registry,
 * and each procedure class goes to the procedure machine under its own `ProcedureId`.
 */
#include "shows/shows_types.h"

#include "engine/scene/component_registry.h"
#include "shell/core/game_entry.h"
#include "shows/live_boardcast_form.h"
#include "shows/live_broadcast.h"
#include "shows/live_gift_form.h"
#include "shows/personal_show_form.h"
#include "shows/pose_panel_form.h"
#include "shows/pose_scroll_list.h"
#include "shows/procedure_live_broadcast.h"
#include "shows/procedure_live_gift.h"
#include "shows/procedure_personal_show.h"

namespace corvane {

void RegisterShowsTypes() {
  RegisterComponents<LiveBroadcast, LiveBoardcastForm, LiveGiftForm>();
  RegisterComponents<PersonalShowForm, PosePanelForm, PoseScrollList, PosePanelItem>();

  // The machine comes from `GameEntry`, so that must be able to supply it by the time this
  // function runs.
  ProcedureMachine& procedures = GameEntry::Procedure();
  procedures.Register<ProcedurePersonalShow>(ProcedureId::PersonalShow);
  procedures.Register<ProcedureLiveBroadcast>(ProcedureId::LiveBroadcast);
  procedures.Register<ProcedureLiveGift>(ProcedureId::LiveGift);
}

}  // namespace corvane
