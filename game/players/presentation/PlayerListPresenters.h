#pragma once
// The owned-player list presenters.
//
// PlayerListBasePresenter<TView>: the base of every list of the user's owned players (also of other
// features' lists). LoadDataAsync fetches every owned card with its content card through the task
// policy; a failure calls the view's DidFailToLoadData (after the policy's toast or log), no cards
// DidLoadNoData. Otherwise the whole collection is grouped by position (the flags compare against
// all of it), the pairs are kept that pass the caller's pre-filter and the filter
// (PlayerListFilter::Passes), mapped with flags and handed to DidLoadPlayersAsync, which runs
// detached: errors there are logged, never DidFailToLoadData. While bound, the five owned-player
// messages reach AddPlayers / RemovePlayers / UpdatePlayers (a substitution as one update of A
// then B; a location change as one update of its cards in order).
//
// PlayerListPresenter groups the loaded cards by position in first-seen order, each group ordered
// by person (`mainId`, stable); PlayerSubstituteSelectPresenter groups without ordering. Both map
// single-card updates without flags, skip absent cards and make no call when none is left.
// PlayerSubstituteComparePresenter swaps two owned players of the current franchise.
// Presenters reach a view only while bound. Main thread.
#include <cstdint>
#include <exception>
#include <functional>
#include <initializer_list>
#include <utility>
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/presentation/presenters/Presenter.h"
#include "framework/ui/contracts/IView.h"
#include "game/players/logic/PlayerGetAllActions.h"
#include "game/players/logic/UserPlayerActions.h"
#include "game/players/logic/UserPlayerMessages.h"
#include "game/players/presentation/PlayerFilterViewModel.h"
#include "game/players/presentation/UserPlayerViewModelMapper.h"

namespace VNT::Account {
class IFranchise;
}

namespace VNT::Players {

using PlayerPreFilter = std::function<bool(const UserPlayer&, const Player&)>;

struct PlayerListFilter {
  // Whether the pair passes every set property of the filter (Price is the market's alone; the
  // age's lower bound is widened by 365 days). No filter, or none set: every pair passes.
  static bool Passes(const UserPlayer& owned, const Player& card, const PlayerFilterViewModel* filter);
  // The pairs to show, mapped with flags against the whole collection (`pairs`).
  static std::vector<UserPlayerViewModelPtr> Select(const UserPlayerWithContentList& pairs, const PlayerPreFilter& preFilter,
                                                    const PlayerFilterViewModel* filter, IUserPlayerViewModelMapper& mapper);
  // The present cards of a message.
  static UserPlayerList Present(std::initializer_list<UserPlayerPtr> players);
  // Runs a detached completion, logging its failure.
  static void RunDetached(Engine::Task<void> task);
  static void LogFailure(const std::exception_ptr& failure);
  // Stable, by the content card's `mainId` (0 without content).
  static void OrderByPerson(std::vector<UserPlayerViewModelPtr>& players);
};

class IPlayerListBasePresenter {
 public:
  virtual ~IPlayerListBasePresenter() = default;
  // `selectedPlayer` is -1 for none; the lists do not use it.
  virtual Engine::Task<void> LoadDataAsync(std::int64_t selectedPlayer, PlayerPreFilter preFilterPredicate,
                                           PlayerFilterViewModelPtr filter) = 0;
};

template <class TView>
class PlayerListBasePresenter : public Orvex::Presentation::Presenter<TView>,
                                public virtual IPlayerListBasePresenter,
                                public Orvex::Core::ISubscriber<UserPlayerRemovedMessage>,
                                public Orvex::Core::ISubscriber<UserPlayerSubstitutedMessage>,
                                public Orvex::Core::ISubscriber<UserPlayerLocationChangedMessage>,
                                public Orvex::Core::ISubscriber<UserPlayerCreatedMessage>,
                                public Orvex::Core::ISubscriber<UserPlayerModifiedMessage> {
 public:
  PlayerListBasePresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<IUserPlayerViewModelMapper> mapper,
                          std::shared_ptr<IUserPlayerGetAllWithContentAction> getAllWithContentAction)
      : Orvex::Presentation::Presenter<TView>(std::move(messageBus)),
        _mapper(std::move(mapper)),
        userPlayerGetAllWithContentAction(std::move(getAllWithContentAction)) {}

  Engine::Task<void> LoadDataAsync(std::int64_t, PlayerPreFilter preFilterPredicate, PlayerFilterViewModelPtr filter) override {
    auto fetch = userPlayerGetAllWithContentAction->ProcessAsync();
    // Named, not written inside co_await: gcc 12 destroys a closure temporary there twice.
    auto onLoaded = [this, preFilterPredicate, filter](const UserPlayerWithContentList& pairs) {
      if (IsEmpty(pairs)) {
        if (auto view = this->_view()) view->DidLoadNoData();
        return;
      }
      // Not a failed load from here on: the fetch succeeded.
      try {
        auto players = PlayerListFilter::Select(pairs, preFilterPredicate, filter.get(), *_mapper);
        PlayerListFilter::RunDetached(DidLoadPlayersAsync(std::move(players)));
      } catch (...) {
        PlayerListFilter::LogFailure(std::current_exception());
      }
    };
    co_await this->ExecuteAsync(fetch, onLoaded, [this](std::exception_ptr) {
      if (auto view = this->_view()) view->DidFailToLoadData();
    });
  }

  void OnMessage(const UserPlayerRemovedMessage& m) override { RemovePlayers(PlayerListFilter::Present({m.userPlayer})); }
  void OnMessage(const UserPlayerSubstitutedMessage& m) override {
    UpdatePlayers(PlayerListFilter::Present({m.userPlayerA, m.userPlayerB}));
  }
  void OnMessage(const UserPlayerLocationChangedMessage& m) override {
    UserPlayerList players;
    for (const auto& entry : m.players)
      if (entry.first) players.push_back(entry.first);
    UpdatePlayers(players);
  }
  void OnMessage(const UserPlayerCreatedMessage& m) override { AddPlayers(PlayerListFilter::Present({m.userPlayer})); }
  void OnMessage(const UserPlayerModifiedMessage& m) override { UpdatePlayers(PlayerListFilter::Present({m.userPlayer})); }

 protected:
  virtual Engine::Task<void> DidLoadPlayersAsync(std::vector<UserPlayerViewModelPtr> players) = 0;
  virtual void AddPlayers(const UserPlayerList&) {}
  virtual void RemovePlayers(const UserPlayerList&) {}
  virtual void UpdatePlayers(const UserPlayerList&) {}

  std::shared_ptr<IUserPlayerViewModelMapper> _mapper;
  std::shared_ptr<IUserPlayerGetAllWithContentAction> userPlayerGetAllWithContentAction;

 private:
  static bool IsEmpty(const UserPlayerWithContentList& pairs) { return Orvex::Presentation::PresenterBase::IsDataEmpty(pairs); }
};

// Groups in the order their keys first appear.
template <class TKey, class TBindable>
using PlayerListGroups = std::vector<std::pair<TKey, std::vector<TBindable>>>;

// Views of this module's lists.
template <class TKey, class TBindable>
class IPlayerListBaseView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadData(PlayerListGroups<TKey, TBindable> groups) = 0;
};
template <class TKey, class TBindable>
class IPlayerPositionListBaseView {
 public:
  virtual ~IPlayerPositionListBaseView() = default;
  virtual void AddPlayers(std::vector<TBindable> players) = 0;
  virtual void UpdatePlayers(std::vector<TBindable> players) = 0;
  virtual void RemovePlayers(std::vector<TBindable> players) = 0;
};
// The flat form for lists of other features that show one ordered list.
template <class TBindable>
class IPlayerFlatListBaseView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadData(std::vector<TBindable> players) = 0;
};

class IPlayerListView : public IPlayerListBaseView<Player::Position, UserPlayerViewModelPtr>,
                        public IPlayerPositionListBaseView<Player::Position, UserPlayerViewModelPtr> {};
class IPlayerSubstituteSelectView : public IPlayerListBaseView<Player::Position, UserPlayerViewModelPtr>,
                                    public IPlayerPositionListBaseView<Player::Position, UserPlayerViewModelPtr> {};
class IPlayerSubstituteCompareView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidSubstitutePlayers() = 0;
  virtual void DidFailToSubstitutePlayers() = 0;
};

class IPlayerListPresenter : public virtual IPlayerListBasePresenter,
                             public virtual Orvex::Presentation::IPresenter<IPlayerListView> {};
class IPlayerSubstituteSelectPresenter : public virtual IPlayerListBasePresenter,
                                         public virtual Orvex::Presentation::IPresenter<IPlayerSubstituteSelectView> {};
class IPlayerSubstituteComparePresenter : public virtual Orvex::Presentation::IPresenter<IPlayerSubstituteCompareView> {
 public:
  virtual Engine::Task<void> SubstitutePlayersAsync(UserPlayerViewModelPtr userPlayerA, UserPlayerViewModelPtr userPlayerB) = 0;
};

// A position-keyed list; `ordered` sorts each load by person first.
template <class TView>
class PlayerPositionListPresenter : public PlayerListBasePresenter<TView> {
 public:
 protected:
  PlayerPositionListPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<IUserPlayerViewModelMapper> mapper,
                              std::shared_ptr<IUserPlayerGetAllWithContentAction> action, bool ordered)
      : PlayerListBasePresenter<TView>(std::move(messageBus), std::move(mapper), std::move(action)), _ordered(ordered) {}

  Engine::Task<void> DidLoadPlayersAsync(std::vector<UserPlayerViewModelPtr> players) override {
    if (auto view = this->_view()) view->DidLoadData(Group(std::move(players), _ordered));
    return Engine::CompletedTask();
  }
  void AddPlayers(const UserPlayerList& players) override { Forward(players, &TView::AddPlayers); }
  void RemovePlayers(const UserPlayerList& players) override { Forward(players, &TView::RemovePlayers); }
  void UpdatePlayers(const UserPlayerList& players) override { Forward(players, &TView::UpdatePlayers); }

 private:
  using ViewCall = void (IPlayerPositionListBaseView<Player::Position, UserPlayerViewModelPtr>::*)(std::vector<UserPlayerViewModelPtr>);
  void Forward(const UserPlayerList& players, ViewCall call) {
    auto view = this->_view();
    if (!view || players.empty()) return;
    auto models = this->_mapper->MapMany(players, nullptr);
    if (models.empty()) return;
    ((*view).*call)(std::move(models));
  }
  static PlayerListGroups<Player::Position, UserPlayerViewModelPtr> Group(std::vector<UserPlayerViewModelPtr> players, bool ordered) {
    if (ordered) PlayerListFilter::OrderByPerson(players);
    PlayerListGroups<Player::Position, UserPlayerViewModelPtr> groups;
    for (auto& player : players) {
      const auto position = player && player->content ? player->content->position : Player::Position::Unknown;
      auto group = groups.begin();
      while (group != groups.end() && group->first != position) ++group;
      if (group == groups.end()) group = groups.insert(groups.end(), {position, {}});
      group->second.push_back(std::move(player));
    }
    return groups;
  }

  bool _ordered = true;
};

class PlayerListPresenter final : public PlayerPositionListPresenter<IPlayerListView>, public IPlayerListPresenter {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus, IUserPlayerViewModelMapper, IUserPlayerGetAllWithContentAction>;
  PlayerListPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<IUserPlayerViewModelMapper> mapper,
                      std::shared_ptr<IUserPlayerGetAllWithContentAction> action)
      : PlayerPositionListPresenter(std::move(messageBus), std::move(mapper), std::move(action), true) {}
};

class PlayerSubstituteSelectPresenter final : public PlayerPositionListPresenter<IPlayerSubstituteSelectView>,
                                              public IPlayerSubstituteSelectPresenter {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus, IUserPlayerViewModelMapper, IUserPlayerGetAllWithContentAction>;
  PlayerSubstituteSelectPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<IUserPlayerViewModelMapper> mapper,
                                  std::shared_ptr<IUserPlayerGetAllWithContentAction> action)
      : PlayerPositionListPresenter(std::move(messageBus), std::move(mapper), std::move(action), false) {}
};

class PlayerSubstituteComparePresenter final : public Orvex::Presentation::Presenter<IPlayerSubstituteCompareView>,
                                               public IPlayerSubstituteComparePresenter {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus, IUserPlayerSubstituteAction, Account::IFranchise>;
  PlayerSubstituteComparePresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                                   std::shared_ptr<IUserPlayerSubstituteAction> substituteAction,
                                   std::shared_ptr<Account::IFranchise> franchise);
  Engine::Task<void> SubstitutePlayersAsync(UserPlayerViewModelPtr userPlayerA, UserPlayerViewModelPtr userPlayerB) override;

 private:
  std::shared_ptr<IUserPlayerSubstituteAction> _substituteAction;
  std::shared_ptr<Account::IFranchise> _franchise;
};

}  // namespace VNT::Players
