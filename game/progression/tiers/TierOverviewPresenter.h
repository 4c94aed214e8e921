#pragma once
// The tier overview screen's presenter: every tier of the season ladder mapped against the current
// franchise's tier points and highest tier points, lowest tier first (level descending, stable),
// handed to the view with the franchise's tier points as they are when the answer arrives. No tiers:
// DidLoadNoData, nothing mapped; a failing read: DidFailToLoadData (after the policy's toast).
// Without a franchise the points are 0. Main thread.
#include <cstdint>
#include <memory>

#include "engine/async/Task.h"
#include "framework/presentation/presenters/Presenter.h"
#include "game/content/GameContentActions.h"
#include "game/content/presentation/Tiers.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Progression {

class TierOverviewPresenter final : public Orvex::Presentation::Presenter<Orvex::Content::ITierOverviewView>,
                                    public Orvex::Content::ITierOverviewPresenter {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus, Orvex::Content::ITierViewModelMapper, Orvex::Content::IBaseTierGetAllAction,
                                         Account::IFranchise>;
  TierOverviewPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<Orvex::Content::ITierViewModelMapper> mapper,
                        std::shared_ptr<Orvex::Content::IBaseTierGetAllAction> tiers, std::shared_ptr<Account::IFranchise> franchise)
      : Presenter(std::move(messageBus)), _mapper(std::move(mapper)), _tiers(std::move(tiers)), _franchise(std::move(franchise)) {}

  void Bind(std::shared_ptr<Orvex::Content::ITierOverviewView> view) override { Presenter::Bind(std::move(view)); }
  void Unbind() override { Presenter::Unbind(); }
  Engine::Task<void> LoadDataAsync() override;

 private:
  std::shared_ptr<Orvex::Content::ITierViewModelMapper> _mapper;
  std::shared_ptr<Orvex::Content::IBaseTierGetAllAction> _tiers;
  std::shared_ptr<Account::IFranchise> _franchise;
};

}  // namespace VNT::Progression
