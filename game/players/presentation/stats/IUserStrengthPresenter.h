#pragma once
// What the embedded strength view calls: LoadDataAsync with the franchise of its screen's context,
// or LoadOwnDataAsync when there is none.
#include <memory>

#include "game/players/presentation/stats/IUserStrengthStatsView.h"
#include "startup/account/presentation/AccountViewModels.h"
#include "engine/async/Task.h"
#include "framework/presentation/presenters/IPresenter.h"

namespace VNT::Players {

class IUserStrengthPresenter : public virtual Orvex::Presentation::IPresenter<IUserStrengthStatsView> {
 public:
  virtual Engine::Task<void> LoadDataAsync(std::shared_ptr<Account::FranchiseViewModel> franchise) = 0;
  virtual Engine::Task<void> LoadOwnDataAsync() = 0;
};

}  // namespace VNT::Players
