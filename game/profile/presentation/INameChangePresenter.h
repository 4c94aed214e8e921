#pragma once
// What the name-change screen calls: LoadData with the id of its currency when it has loaded, and
// ChangeNameAsync with the typed name on confirm. `T` is the view model that gets the new name
// (UserViewModel, FranchiseViewModel).
#include <cstdint>
#include <string>

#include "game/profile/presentation/INameChangeView.h"
#include "engine/async/Task.h"
#include "framework/presentation/presenters/IPresenter.h"

namespace VNT::Profile {

template <class T>
class INameChangePresenter : public virtual Orvex::Presentation::IPresenter<INameChangeView> {
 public:
  virtual void LoadData(std::int64_t currencyId) = 0;
  // The currency arrives as 32 bits, as the screen hands it over.
  virtual Engine::Task<void> ChangeNameAsync(std::string name, std::int32_t currencyId) = 0;
};

}  // namespace VNT::Profile
