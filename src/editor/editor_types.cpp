/*
 * Hooks the editor into the engine in one call: the shared widgets first, then the forms and
 * payment components, and last the procedure that `ProcedureId::Pinch` selects.
 */
#include "editor/editor_types.h"

#include "editor/pinch_panel_form.h"
#include "editor/pinch_payment_form.h"
#include "editor/pinch_payment_group.h"
#include "editor/procedure_pinch.h"
#include "editor/widgets/editor_widgets.h"
#include "engine/scene/component_registry.h"

namespace corvane {

void RegisterEditorTypes() {
  RegisterEditorWidgets();
  RegisterComponents<PinchPanelForm, PinchPaymentForm, PinchSmallPaymentForm, PinchPaymentGroup,
                     PinchPaymentItem>();
  GameEntry::Procedure().Register<ProcedurePinch>(ProcedureId::Pinch);
}

}  // namespace corvane
