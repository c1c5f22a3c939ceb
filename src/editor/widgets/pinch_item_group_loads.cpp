// How the grid follows the load of each item.

#include <algorithm>

#include "avatar/entity_data.h"
#include "data/asset_utility.h"
#include "data/tables.h"
#include "editor/widgets/pinch_item_group.h"
#include "engine/gfx/texture.h"

namespace corvane {
namespace {

using enum PanelItemLoadStatus;

// Progress never falls here: with 0.5 reached, a report of 1 of 4 gives 0.25 and leaves 0.5, while
// 3 of 4 raises it to 0.75. A total of 0 counts as still loading and skips the division.
void NoteDependency(DecorationItem& item, int loaded, int total) {
  const bool complete = loaded == total && total >= 1;
  item.dependenceCount = static_cast<float>(total);
  item.currentIndex = static_cast<float>(loaded);
  item.updateStatus = complete ? AssetsLoadStatus_Success : AssetsLoadStatus_Loading;
  if (total >= 1)
    item.updateProgress = std::max(item.updateProgress, item.currentIndex / item.dependenceCount);
}

}  // namespace

void PinchItemGroup::SetController(PinchPanelBase& panel) {
  _pinchPanelForm = panel;
  EventBus& events = GameEntry::Event();
  // Dropping the old subscriptions first keeps a second call from handling each event twice.
  subscriptions_.clear();
  subscriptions_.push_back(events.Subscribe<EntityShown>(
      [this](const EntityShown& event) { OnPartSettled(event.userData, true); }));
  subscriptions_.push_back(events.Subscribe<EntityShowFailed>(
      [this](const EntityShowFailed& event) { OnPartSettled(event.userData, false); }));
  subscriptions_.push_back(events.Subscribe(this, &PinchItemGroup::OnPartDependency));
}

void PinchItemGroup::OnGroupLeave() {
  subscriptions_.clear();
  if (dialogId_) GameEntry::UI().Close(*dialogId_);
}

void PinchItemGroup::OnFrame() {
  // A cancelled load raises no event, and an item left loading would block its node for the visit.
  std::erase_if(partLoads_, [](const PartLoad& load) {
    if (GameEntry::Entity().IsLoading(load.entityId)) return false;
    // A load that has already ended got its Success or Failed from EndLoad, and that result must
    // stay; only an item still marked as loading is put back.
    if (load.item->updateStatus == AssetsLoadStatus_Loading)
      load.item->updateStatus = AssetsLoadStatus_Unkonw;
    return true;
  });
}

// A background is loaded as a plain texture, so its end arrives through these handlers and not
// through the entity events, and it gets no entry in partLoads_.
void PinchItemGroup::LoadBackGround(const Item& decoration, const std::string& assetName) {
  AssetHandlers handlers;
  handlers.loaded = WhileAlive([this, decoration](auto&&...) { EndLoad(*decoration, true); });
  handlers.failed = WhileAlive([this, decoration](auto&&...) { EndLoad(*decoration, false); });
  // Captures only the shared item and nothing of the grid, so unlike the two handlers above it
  // needs no WhileAlive.
  handlers.dependencyLoaded = [decoration](auto&&, auto&&, int loaded, int total, auto&&) {
    NoteDependency(*decoration, loaded, total);
  };
  GameEntry::Resource().LoadAsset(
      AssetUtility::GetTextureAsset(assetName, "Shop/Background", AssetUtility::kUpdateOnUse),
      std::move(handlers), {}, AssetTypeOf<Texture>());
}

void PinchItemGroup::OnPartSettled(const UserData& userData, bool loaded) {
  const auto part = userData.As<CharacterDecData>();
  if (!part || !_pinchPanelForm || !_pinchPanelForm->_panelData) return;
  for (const auto& panel : _pinchPanelForm->_panelData->panels) {
    // The search goes through the panel's catalogue and not the bank, so a part that settles after
    // the grid has moved on to other contents can still be found. The first item with the part's
    // id takes the result.
    const DecorationList& items = panel->GetCurrentNodes();
    const auto found = std::ranges::find(items, part->TypeId, &DecorationItem::nid);
    if (found != items.end()) return EndLoad(**found, loaded);
  }
}

void PinchItemGroup::OnPartDependency(const EntityDependencyLoaded& event) {
  const auto part = event.userData.As<CharacterDecData>();
  const auto* row = part ? FindRow<DRCharacterDec>(part->TypeId) : nullptr;
  if (!row || row->Gender > UserGender::Famale) return;
  for (const PinchItemListBank::Entry& entry : loopListBank->Entries()) {
    const Item decoration = ContentAs<DecorationItem>(entry.Content);
    if (!decoration || decoration->nid != part->TypeId) continue;
    NoteDependency(*decoration, event.loadedCount, event.totalCount);
    // Every report adds an entry, so one load can be listed several times. OnFrame removes them
    // all once the entity is no longer loading.
    partLoads_.push_back({event.entityId, decoration});
  }
}

void PinchItemGroup::EndLoad(DecorationItem& decoration, bool loaded) {
  decoration.updateStatus = loaded ? AssetsLoadStatus_Success : AssetsLoadStatus_Failed;
  decoration.updateProgress = loaded ? 1 : 0;
  // Set after a failure as well, since the grid takes no tap for an assembled avatar while this is
  // false.
  if (_pinchPanelForm) _pinchPanelForm->isDecChangeFinish = true;
}

}  // namespace corvane
