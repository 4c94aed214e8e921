#pragma once
// The weekend league's next-opponent tile: the player's franchise, owner and strength against the
// away franchise of the first pending weekend-league fixture and its owner, with the season's
// figures. It follows the weekend-league season (BaseSeasonPresenter).
//
// A load reads the season and the pending fixtures together through the shared policy (a failure:
// DidFailToLoadData); without a season DidLoadNoData. Then, in one detached step whose failure is
// only logged: the season, the own side from the session, and either DidLoadNoOpponent or the
// opponent's franchise read by id and its owner by the franchise's user id.
//
// Reloads on entering PreSeason or PostSeason, after a season claim and on a weekend-league
// MatchShowResultMessage. Line-up, tactics and substitution messages refresh the own strength only;
// updates of the franchise or user session variable show the own side again. The deep link carries
// the opponent as "franchiseId", the player as "otherFranchiseId" and "matchType" WeekendLeague.
//
// Mended: an opponent franchise or owner the server does not have is logged and leaves the opponent
// side as it was, like a failing read, instead of reading the owner of an absent franchise.
// Main thread only; presenters are made anew per tile.
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/presentation/tiles/TileViewController.h"
#include "framework/presentation/tiles/TileViewControllerView.h"
#include "framework/ui/indicators/UIActivityIndicator.h"
#include "game/modes/presentation/SeasonBindings.h"
#include "game/modes/presentation/SeasonPresenters.h"
#include "game/players/logic/UserPlayerMessages.h"
#include "game/players/presentation/stats/PlayerStrengthViews.h"
#include "game/playbook/logic/LineupMessages.h"
#include "game/playbook/logic/TacticsMessages.h"
#include "startup/account/bindings/FranchiseBindableView.h"
#include "startup/account/bindings/UserBindableView.h"
#include "startup/account/logic/FranchiseActions.h"
#include "startup/account/logic/UserActions.h"
#include "startup/account/presentation/AccountViewModelMappers.h"

namespace VNT::Modes {

class IWeekendLeagueNextOpponentTileView : public virtual Orvex::Presentation::IView, public IBaseSeasonView {
 public:
  virtual void DidLoadData(const SeasonViewModelPtr& model) = 0;
  virtual void DidLoadOwnFranchise(const std::shared_ptr<Account::FranchiseViewModel>& viewModel,
                                   const std::shared_ptr<Account::UserViewModel>& userViewModel) = 0;
  virtual void DidUpdateOwnPlayers(const std::shared_ptr<Account::FranchiseViewModel>& viewModel) = 0;
  virtual void DidLoadOpponentFranchise(const std::shared_ptr<Account::FranchiseViewModel>& viewModel,
                                        const std::shared_ptr<Account::UserViewModel>& userViewModel) = 0;
  virtual void DidLoadNoOpponent() = 0;
};

class IWeekendLeagueNextOpponentTilePresenter : public virtual Orvex::Presentation::IPresenter<IWeekendLeagueNextOpponentTileView> {
 public:
  virtual Engine::Task<void> LoadDataAsync() = 0;
};

class WeekendLeagueNextOpponentTilePresenter final : public BaseSeasonPresenter<IWeekendLeagueNextOpponentTileView>,
                                                     public IWeekendLeagueNextOpponentTilePresenter,
                                                     public Orvex::Core::ISubscriber<MatchShowResultMessage>,
                                                     public Orvex::Core::ISubscriber<Playbook::LineupChangedMessage>,
                                                     public Orvex::Core::ISubscriber<Playbook::LineupPositionChangedMessage>,
                                                     public Orvex::Core::ISubscriber<Playbook::OffenseTacticsUpdatedMessage>,
                                                     public Orvex::Core::ISubscriber<Playbook::DefenseTacticsUpdatedMessage>,
                                                     public Orvex::Core::ISubscriber<Players::UserPlayerSubstitutedMessage> {
  using Base = BaseSeasonPresenter<IWeekendLeagueNextOpponentTileView>;

 public:
  using Dependencies =
      Orvex::Core::Deps<Orvex::Core::IMessageBus, Orvex::Core::ITimestampTicker, Orvex::Core::IServerDateTime, Account::IFranchise,
                        Account::IUser, ISeasonGetAction, ISeasonViewModelMapper, IFixtureGetPendingAction, Account::IFranchiseViewModelMapper,
                        Account::IFranchiseGetByIdAction, Account::IUserGetByIdAction, Account::IUserViewModelMapper>;
  WeekendLeagueNextOpponentTilePresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                                         std::shared_ptr<Orvex::Core::ITimestampTicker> timestampTicker,
                                         std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime,
                                         std::shared_ptr<Account::IFranchise> franchise, std::shared_ptr<Account::IUser> user,
                                         std::shared_ptr<ISeasonGetAction> seasonGetAction,
                                         std::shared_ptr<ISeasonViewModelMapper> seasonViewModelMapper,
                                         std::shared_ptr<IFixtureGetPendingAction> fixtureGetPendingAction,
                                         std::shared_ptr<Account::IFranchiseViewModelMapper> franchiseViewModelMapper,
                                         std::shared_ptr<Account::IFranchiseGetByIdAction> franchiseGetByIdAction,
                                         std::shared_ptr<Account::IUserGetByIdAction> userGetByIdAction,
                                         std::shared_ptr<Account::IUserViewModelMapper> userViewModelMapper)
      : Base(std::move(messageBus), std::move(timestampTicker), std::move(serverDateTime), std::move(user), std::move(franchise),
             std::move(seasonGetAction), std::move(seasonViewModelMapper), std::move(fixtureGetPendingAction)),
        _franchiseViewModelMapper(std::move(franchiseViewModelMapper)),
        _franchiseGetByIdAction(std::move(franchiseGetByIdAction)),
        _userGetByIdAction(std::move(userGetByIdAction)),
        _userViewModelMapper(std::move(userViewModelMapper)) {}

  void Bind(std::shared_ptr<IWeekendLeagueNextOpponentTileView> view) override;
  void Unbind() override;
  Engine::Task<void> LoadDataAsync() override;
  void OnMessage(const MatchShowResultMessage& message) override;
  void OnMessage(const Playbook::LineupChangedMessage& message) override;
  void OnMessage(const Playbook::LineupPositionChangedMessage& message) override;
  void OnMessage(const Playbook::OffenseTacticsUpdatedMessage& message) override;
  void OnMessage(const Playbook::DefenseTacticsUpdatedMessage& message) override;
  void OnMessage(const Players::UserPlayerSubstitutedMessage& message) override;
  using Base::OnMessage;

 protected:
  MatchMode GetMatchMode() override { return MatchMode::WeekendLeague; }
  Engine::Task<void> StateChangedTo(SeasonState state) override;
  Engine::Task<void> OnSeasonClaimedAsync() override;

 private:
  Engine::Task<void> ShowLoadedAsync(SeasonWithSettings season, FixtureList fixtures);
  void ShowOwnFranchise();
  void UpdateOwnPlayers();
  void RemoveSessionListeners();

  std::shared_ptr<Account::IFranchiseViewModelMapper> _franchiseViewModelMapper;
  std::shared_ptr<Account::IFranchiseGetByIdAction> _franchiseGetByIdAction;
  std::shared_ptr<Account::IUserGetByIdAction> _userGetByIdAction;
  std::shared_ptr<Account::IUserViewModelMapper> _userViewModelMapper;
  std::optional<Engine::Event<>::Token> _franchiseToken;
  std::optional<Engine::Event<>::Token> _userToken;
};

class WeekendLeagueNextOpponentTileView : public Orvex::Presentation::TileViewControllerView,
                                          public virtual IWeekendLeagueNextOpponentTileView {
 public:
  void DidLoadData(const SeasonViewModelPtr& model) override;
  void DidLoadNoData() override;
  void DidFailToLoadData() override;
  void DidLoadOwnFranchise(const std::shared_ptr<Account::FranchiseViewModel>& viewModel,
                           const std::shared_ptr<Account::UserViewModel>& userViewModel) override;
  void DidUpdateOwnPlayers(const std::shared_ptr<Account::FranchiseViewModel>& viewModel) override;
  void DidLoadOpponentFranchise(const std::shared_ptr<Account::FranchiseViewModel>& viewModel,
                                const std::shared_ptr<Account::UserViewModel>& userViewModel) override;
  void DidLoadNoOpponent() override;
  std::shared_ptr<Orvex::Core::Dictionary> GetDeeplinkParameters() override;

  // ---- Template data ----------------------------------------------------------------------------
  Engine::ComponentRef<Orvex::UI::UIActivityIndicator> _activityIndicator;
  Engine::ComponentRef<Engine::CanvasGroup> _versusContainerCanvasGroup;
  Engine::ComponentRef<Engine::CanvasGroup> _endedContainerCanvasGroup;
  Engine::ComponentRef<UI::UserStrengthViewController> _ownPlayerStrengthViewController;
  Engine::ComponentRef<UI::UserStrengthViewController> _opponentPlayerStrengthViewController;
  Engine::ComponentRef<Engine::CanvasGroup> _ownContainerCanvasGroup;
  Engine::ComponentRef<Engine::CanvasGroup> _opponentContainerCanvasGroup;
  Engine::ComponentRef<SeasonBindableView> _seasonBindableView;
  Engine::ComponentRef<Account::FranchiseBindableView> _ownFranchiseBindableView;
  Engine::ComponentRef<Account::FranchiseBindableView> _opponentFranchiseBindableView;
  Engine::ComponentRef<Account::UserBindableView> _ownUserBindableView;
  Engine::ComponentRef<Account::UserBindableView> _opponentUserBindableView;

  std::int64_t ownFranchiseId() const noexcept { return _ownFranchiseId; }
  std::int64_t opponentFranchiseId() const noexcept { return _opponentFranchiseId; }

 protected:
  void Awake() override;

 private:
  void StopSpinner();

  std::int64_t _ownFranchiseId = 0;
  std::int64_t _opponentFranchiseId = 0;
};

class WeekendLeagueNextOpponentTileViewController final
    : public Orvex::Presentation::TileViewController<WeekendLeagueNextOpponentTileView, IWeekendLeagueNextOpponentTileView,
                                                     IWeekendLeagueNextOpponentTilePresenter> {
 public:
  void ViewDidLoad() override;
};

}  // namespace VNT::Modes
