#pragma once
// UserProfileTiersTilePresenter: every tier for the profile's tiers tile, marked against the
// franchise's tier points.
//
//   LoadDataAsync  IBaseTierGetAllAction through the task policy; the tiers mapped with the current
//                  franchise's tierPoints and highestTierPoints and ordered by level, highest level
//                  first (the bottom tier first, level 1 last; equal levels keep their order);
//                  DidLoadData(current franchise, list). Failure: DidFailToLoadData.
//
// With no current franchise the answer cannot be marked: the completion fails, which the task
// policy logs before DidFailToLoadData. The view is called only while bound. Main thread.
#include <memory>

#include "game/profile/presentation/IUserProfileTiersTilePresenter.h"
#include "startup/account/presentation/AccountSessionVariables.h"
#include "game/content/GameContentActions.h"
#include "game/content/presentation/Tiers.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/presentation/presenters/Presenter.h"

namespace VNT::Profile {

class UserProfileTiersTilePresenter final : public Orvex::Presentation::Presenter<IUserProfileTiersTileView>,
                                            public IUserProfileTiersTilePresenter {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus, Orvex::Content::ITierViewModelMapper,
                                         Orvex::Content::IBaseTierGetAllAction, Account::IFranchise>;
  UserProfileTiersTilePresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                                std::shared_ptr<Orvex::Content::ITierViewModelMapper> mapper,
                                std::shared_ptr<Orvex::Content::IBaseTierGetAllAction> baseTierGetAllAction,
                                std::shared_ptr<Account::IFranchise> franchise)
      : Presenter(std::move(messageBus)),
        mapper(std::move(mapper)),
        baseTierGetAllAction(std::move(baseTierGetAllAction)),
        franchise(std::move(franchise)) {}

  void Bind(std::shared_ptr<IUserProfileTiersTileView> view) override { Presenter::Bind(std::move(view)); }
  void Unbind() override { Presenter::Unbind(); }

  Engine::Task<void> LoadDataAsync() override;

 private:
  std::shared_ptr<Orvex::Content::ITierViewModelMapper> mapper;
  std::shared_ptr<Orvex::Content::IBaseTierGetAllAction> baseTierGetAllAction;
  std::shared_ptr<Account::IFranchise> franchise;
};

}  // namespace VNT::Profile
