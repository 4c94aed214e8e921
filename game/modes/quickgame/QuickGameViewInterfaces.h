/*
 * Declares the calls through which presenters hand finished view models to screens and tiles, so a
 * presenter can be run against a recording view in a test. Outcomes without data come from the
 * shared base interfaces. The bases are virtual so that a class reaching IView by several paths
 * holds a single one.
 */
#pragma once
// The view interfaces of the quick game's screens and tiles, which the quick game screen also
// routes to (the opponent choice, the reward track).
#include <memory>
#include <utility>
#include <vector>

#include "framework/ui/contracts/IView.h"
#include "game/match/presentation/MatchViewModels.h"
#include "game/modes/presentation/SeasonRewardTrack.h"
#include "game/modes/presentation/SeasonViewModels.h"
#include "game/progression/presentation/RewardClaimPresenter.h"
#include "startup/account/presentation/AccountViewModels.h"

namespace VNT::Modes {

// One offered opponent: its owner and its franchise.
using PickOpponentEntry = std::pair<std::shared_ptr<Account::UserViewModel>, std::shared_ptr<Account::FranchiseViewModel>>;

class IQuickGamePickOpponentView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadData(const std::vector<PickOpponentEntry>& opponents) = 0;
  // Kept apart from a failed load: the screen stays open and its opponents can still be chosen.
  virtual void DidFailToChooseOpponent() = 0;
  // A choice begins with true, but false follows only when it succeeds. After a failed choice or a
  // reload no false arrives, so an implementation must also end its busy state in
  // DidFailToChooseOpponent and DidLoadData.
  virtual void SetLoading(bool isLoading) = 0;
};

// Adds no members; the separate type lets routes and registrations tell this screen from another
// mode's reward track.
class IQuickGameRewardTrackView : public virtual ISeasonRewardTrackView {};

class IQuickGameNextOpponentTileView : public virtual Orvex::Presentation::IView, public virtual IBaseSeasonView {
 public:
  virtual void DidLoadData(const std::shared_ptr<Account::FranchiseViewModel>& homeFranchise,
                           const std::shared_ptr<Account::FranchiseViewModel>& awayFranchise,
                           const std::shared_ptr<Account::UserViewModel>& homeUser,
                           const std::shared_ptr<Account::UserViewModel>& awayUser) = 0;
};

class IQuickGameRewardTileView : public virtual Orvex::Presentation::IView, public virtual IBaseSeasonView {
 public:
  virtual void DidLoadData(const SeasonViewModelPtr& season, const SeasonRewardTrackRewardViewModelPtr& nextReward, bool isClaimable) = 0;
};

class IQuickGameListView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadData(const std::vector<VNT::Match::MatchViewModelPtr>& models) = 0;
};

class IQuickGameExplanationView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadData(const SeasonViewModelPtr& viewModel) = 0;
};

class IQuickGameSeasonRewardClaimView : public virtual Progression::IRewardClaimView {};

}  // namespace VNT::Modes
