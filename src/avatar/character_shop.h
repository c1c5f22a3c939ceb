#pragma once

#include <functional>
#include <memory>

#include "avatar/character_base.h"

namespace corvane {

/// An editor avatar. The editor shows one for each gender and keeps the other at scale zero.
class CharacterShop : public CharacterBase {
 public:
  /// Takes effect at once when the avatar has been revealed, else at its reveal.
  void SetEntityLocalScale(Vec3 scale);

  void OnShow(const UserData& userData) override;

  std::shared_ptr<CharacterShopData> Character;
  std::function<void()> characterShowedAction;  ///< After each reveal.
  bool entityHasLoaded = false;

 protected:
  void OnDecLoadFinished() override;

 private:
  Vec3 entityScale{1};
};

}  // namespace corvane
