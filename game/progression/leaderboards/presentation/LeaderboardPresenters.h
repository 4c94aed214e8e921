#pragma once
// The leaderboard screens' presenters.
//
// LeaderboardPresenter (one per screen): LoadDataAsync(id) asks the page from `_currentIndex`
// (1 at first) with limit 20 together with the current franchise's own entry. A failure of either
// calls DidFailToLoadData and keeps the start; an empty page DidLoadNoData. Otherwise the next start
// becomes the number of mapped rows + 1 and the view receives the rows sorted by rank (stable) with
// the own entry mapped apart (none without one). The entry source answers every held entry up to
// the page, so each answer is the whole list so far.
//
// LeaderboardOverviewTilePresenter: LoadDataAsync(leaderboardId) keeps the id and asks the current
// franchise's entry; no entry or a failure: DidLoadNoData; else DidLoadData(rank, score). While bound
// every TierPointsChangedMessage loads the kept leaderboard again.
//
// LeaderboardTilePresenter: a tile without data; its view only offers the tile's deep link.
// Main thread.
#include <cstdint>
#include <memory>

#include "engine/async/Task.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/presentation/presenters/Presenter.h"
#include "framework/ui/contracts/IView.h"
#include "game/progression/logic/TierMessages.h"
#include "game/progression/leaderboards/logic/LeaderboardActions.h"
#include "game/progression/leaderboards/presentation/LeaderboardViewModels.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Leaderboards {

class ILeaderboardView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadData(const LeaderboardEntryViewModelList& entries, const LeaderboardEntryViewModelPtr& ownEntry) = 0;
};
class ILeaderboardPresenter : public virtual Orvex::Presentation::IPresenter<ILeaderboardView> {
 public:
  virtual Engine::Task<void> LoadDataAsync(std::int64_t id) = 0;
};

class ILeaderboardOverviewTileView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadData(std::int64_t ownRank, double ownPoints) = 0;
};
class ILeaderboardOverviewTilePresenter : public virtual Orvex::Presentation::IPresenter<ILeaderboardOverviewTileView> {
 public:
  virtual Engine::Task<void> LoadDataAsync(std::int64_t leaderboardId) = 0;
};

class ILeaderboardTileView : public virtual Orvex::Presentation::IView {};
class ILeaderboardTilePresenter : public virtual Orvex::Presentation::IPresenter<ILeaderboardTileView> {};

class LeaderboardPresenter final : public Orvex::Presentation::Presenter<ILeaderboardView>, public ILeaderboardPresenter {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus, Account::IFranchise, IGetLeaderboardAction, IGetLeaderboardEntryAction,
                                         ILeaderboardEntryViewModelMapper>;
  LeaderboardPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<Account::IFranchise> franchise,
                       std::shared_ptr<IGetLeaderboardAction> getLeaderboard, std::shared_ptr<IGetLeaderboardEntryAction> getEntry,
                       std::shared_ptr<ILeaderboardEntryViewModelMapper> mapper)
      : Presenter(std::move(messageBus)),
        _franchise(std::move(franchise)),
        _getLeaderboard(std::move(getLeaderboard)),
        _getEntry(std::move(getEntry)),
        _mapper(std::move(mapper)) {}

  void Bind(std::shared_ptr<ILeaderboardView> view) override { Presenter::Bind(std::move(view)); }
  void Unbind() override { Presenter::Unbind(); }
  Engine::Task<void> LoadDataAsync(std::int64_t id) override;

  std::int32_t currentIndex() const noexcept { return _currentIndex; }

 private:
  std::shared_ptr<Account::IFranchise> _franchise;
  std::shared_ptr<IGetLeaderboardAction> _getLeaderboard;
  std::shared_ptr<IGetLeaderboardEntryAction> _getEntry;
  std::shared_ptr<ILeaderboardEntryViewModelMapper> _mapper;
  std::int32_t _currentIndex = VNTLeaderboardsConstants::startFilter;
};

class LeaderboardOverviewTilePresenter final : public Orvex::Presentation::Presenter<ILeaderboardOverviewTileView>,
                                               public ILeaderboardOverviewTilePresenter,
                                               public Orvex::Core::ISubscriber<Progression::TierPointsChangedMessage> {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus, Account::IFranchise, IGetLeaderboardEntryAction>;
  LeaderboardOverviewTilePresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<Account::IFranchise> franchise,
                                   std::shared_ptr<IGetLeaderboardEntryAction> getEntry)
      : Presenter(std::move(messageBus)), _franchise(std::move(franchise)), _getEntry(std::move(getEntry)) {}

  void Bind(std::shared_ptr<ILeaderboardOverviewTileView> view) override { Presenter::Bind(std::move(view)); }
  void Unbind() override { Presenter::Unbind(); }
  Engine::Task<void> LoadDataAsync(std::int64_t leaderboardId) override;
  void OnMessage(const Progression::TierPointsChangedMessage& message) override;

 private:
  std::shared_ptr<Account::IFranchise> _franchise;
  std::shared_ptr<IGetLeaderboardEntryAction> _getEntry;
  std::int64_t _trackedLeaderboardId = 0;
};

class LeaderboardTilePresenter final : public Orvex::Presentation::Presenter<ILeaderboardTileView>, public ILeaderboardTilePresenter {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus>;
  explicit LeaderboardTilePresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus) : Presenter(std::move(messageBus)) {}
  void Bind(std::shared_ptr<ILeaderboardTileView> view) override { Presenter::Bind(std::move(view)); }
  void Unbind() override { Presenter::Unbind(); }
};

}  // namespace VNT::Leaderboards
