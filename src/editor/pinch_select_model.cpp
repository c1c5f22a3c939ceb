/*
 * Fetches the shop catalogue, trims it by the local decoration table and announces it on the main
 * thread. A toast covers the wait and is hidden on success and failure alike.
 */
#include "editor/pinch_select_model.h"

#include "data/rows.h"
#include "data/tables.h"
#include "shell/core/loom.h"
#include "shell/link/web_service.h"
#include "ui/meta_common_ui.h"

namespace corvane {
namespace {

bool IsNotOffered(const std::shared_ptr<DecorationItem>& item) {
  const DRCharacterDec* row = FindRow<DRCharacterDec>(item->nid);
  return !row || !row->IsShow;
}

void KeepWhatIsOffered(ShopPanelResponse& catalogue) {
  for (const auto& panel : catalogue.panels) {
    std::erase_if(panel->femaleNodes, IsNotOffered);
    std::erase_if(panel->maleNodes, IsNotOffered);
  }
  // Items are dropped before panels, so a panel that has just lost its last item goes too. One
  // with items left also needs a shown table row of its type.
  std::erase_if(catalogue.panels, [](const auto& panel) {
    const auto isOffered = [&](const DRCharacterDec& row) {
      return row.NodeType == panel->pid && row.IsShow;
    };
    return (panel->femaleNodes.empty() && panel->maleNodes.empty()) ||
           !FirstRow<DRCharacterDec>(isOffered);
  });
}

}  // namespace

void PinchSelectModel::LoadPanelData() {
  MetaCommon::showToast("", false, 3);
  const auto onReply = [this](const auto& catalogue, const auto& /*error*/) {
    MetaCommon::hideToast();
    if (!catalogue) return MetaCommon::ShowTip(GameEntry::Localized("Service_Error"));
    KeepWhatIsOffered(*catalogue);
    // Guarded a second time, so that ForgetRequests still stops a reply that is already queued.
    Loom::QueueOnMainThread(requests_.Guard([this, catalogue] { OnPanelLoaded(catalogue); }));
  };
  WebService::ShareInstence().FetchShopPanel(requests_.Guard(onReply));
}

}  // namespace corvane
