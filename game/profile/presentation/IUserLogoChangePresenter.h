#pragma once
// What the logo-change screen calls: LoadDataAsync when it has loaded, ActivateConsumableAsync with
// the chosen entry's owned-collectible id on confirm.
#include <cstdint>

#include "game/profile/presentation/IUserLogoChangeView.h"
#include "engine/async/Task.h"
#include "framework/presentation/presenters/IPresenter.h"

namespace VNT::Profile {

class IUserLogoChangePresenter : public virtual Orvex::Presentation::IPresenter<IUserLogoChangeView> {
 public:
  virtual Engine::Task<void> LoadDataAsync() = 0;
  virtual Engine::Task<void> ActivateConsumableAsync(std::int64_t styleId) = 0;
};

}  // namespace VNT::Profile
