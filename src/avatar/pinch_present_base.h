#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string_view>

#include "data/outfit.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"

namespace corvane {

/// The outfit state of one avatar: the base decorations of its gender and area with a stored outfit
/// merged over them.
class PinchPresentBase : public Tracked {
 public:
  PinchPresentBase();

  /// Rebuilds everything from `outfit`, whose entries get their slots and gender filled in. Entries
  /// without a row, and those made for the other gender, are left out.
  void LoadWearingData(UserGender gender, bool useBSModel, std::string_view countryCode,
                       UserWearingData& outfit);
  void LoadBaseData(UserGender gender, bool useBSModel, std::string_view countryCode);
  /// Throws for an id that is in the base already.
  void FillBase(std::span<const int> ids, UserGender gender);

  /// Starts the show list from the base, and lets each base item and then each stored item switch
  /// off what it conflicts with, as if the user put them on one after the other; a stored item
  /// replaces the entry of its slot. A stored body gives only its colour.
  virtual void ResetNetData(PinchSelectList stored, UserGender gender,
                            std::string_view countryCode);

  /// What the avatar wears, in order. Entries from the base are shared with `_baseDic`.
  PinchSelectList CurrentShowList;
  /// A whole outfit is ready.
  Signal<const PinchSelectList&, UserGender> FirstLoadList;
  /// One entry changed.
  Signal<const std::shared_ptr<PinchSelectData>&, UserGender> OnItemSelect;
  int bgImageID;
  UserGender curGender = UserGender::Unkonw;

 protected:
  using EntryChanged = std::function<void(const std::shared_ptr<PinchSelectData>&)>;

  /// Switches the entries of the slots that `conflictNode` names off or on, and what each of them
  /// displaces the other way: an entry switched off gives back what it had switched off, so no
  /// slot that the avatar waits for is left empty. An entry that something else worn displaces
  /// stays off. `changed` hears of every entry switched.
  void SwitchConflicts(std::string_view conflictNode, bool enable,
                       const EntryChanged& changed = {});

  PinchSelectList _baseDic;  ///< One entry for each id of the base list, in its order.

 private:
  void ApplyBodyRule(PinchSelectList& stored, UserGender gender,
                     std::string_view countryCode) const;
  void Merge(const PinchSelectData& item);
  void SwitchOffConflictsOf(const PinchSelectData& item);
  bool IsDisplaced(const PinchSelectData& entry) const;
};

/// The presenter of an avatar that is only displayed.
class PinchSinglePresent : public PinchPresentBase {
 public:
  void ResetNetData(PinchSelectList stored, UserGender gender,
                    std::string_view countryCode) override;
};

}  // namespace corvane
