#pragma once
// The league dashboard's fixture and result tiles.
//
// MatchFixtureTilePresenter::LoadDataAsync  the own upcoming match (the interactor's, from the
//   league's week) mapped for the own franchise; isCurrentWeek is true outside the regular season
//   (the pre-season too) and in it when the match is of the league's week. No upcoming match maps to
//   nothing and fails like a failed request (DidFailToLoadData). While bound: a user update reloads,
//   a franchise update gives DidUpdateFranchise(current franchise).
// MatchFixtureTileView::DidLoadData  the match, the opponent's standing, the round badge, both sides
//   (franchise views, users, standings, strengths), the bye-week group when not this week, the
//   seed-one group instead of the away side when there is none yet; then the content fades in, the
//   indicator stops and the button takes taps (not before). DidUpdateFranchise rebinds the side
//   showing that franchise (the home side when the away views show another or there are none).
//   Deep-link parameters: "franchiseId" away, "otherFranchiseId" home, "matchType" League.
// MatchFixtureTileViewController::OnWillDeeplink  a deep link to the comparison stores the shown
//   match's id as text under "com.quorvane.vnt.prepmatchid" (the preparation checklist reads it).
// MatchResultTilePresenter::LoadDataAsync  the own last played match; none: DidLoadNoData.
// MatchResultTileView  the match and the opponent; the no-match state; parameter
//   "MatchListInitialMode" = the tile's designer value.
// DashboardGridViewController  a grid screen of these tiles, with no behaviour of its own.
// Main thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/base/Event.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "framework/presentation/presenters/Presenter.h"
#include "framework/presentation/screens/GridViewController.h"
#include "framework/presentation/tiles/TileViewController.h"
#include "framework/presentation/tiles/TileViewControllerView.h"
#include "framework/ui/components/UIButton.h"
#include "framework/ui/contracts/IView.h"
#include "framework/ui/indicators/UIActivityIndicator.h"
#include "game/leagues/logic/MatchInteractor.h"
#include "game/leagues/presentation/LeagueViewModel.h"
#include "game/leagues/screens/presentation/GameRoundView.h"
#include "game/leagues/screens/presentation/MatchList.h"
#include "game/leagues/screens/presentation/StandingBindings.h"
#include "game/match/presentation/MatchBindings.h"
#include "game/match/presentation/MatchViewModels.h"
#include "game/players/presentation/stats/PlayerStrengthViews.h"
#include "startup/account/bindings/FranchiseBindableView.h"
#include "startup/account/bindings/UserBindableView.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Leagues {

class IMatchFixtureTileView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadData(Match::MatchViewModelPtr model, bool isCurrentWeek) = 0;
  virtual void DidUpdateFranchise(std::shared_ptr<Account::FranchiseViewModel> franchiseViewModel) = 0;
};

class IMatchFixtureTilePresenter : public virtual Orvex::Presentation::IPresenter<IMatchFixtureTileView> {
 public:
  virtual Engine::Task<void> LoadDataAsync() = 0;
};

class MatchFixtureTilePresenter final : public Orvex::Presentation::Presenter<IMatchFixtureTileView>, public IMatchFixtureTilePresenter {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus, Match::IMatchViewModelMapper, Account::IUser, Account::IFranchise,
                                         ILeague, IMatchInteractor>;
  MatchFixtureTilePresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<Match::IMatchViewModelMapper> mapper,
                            std::shared_ptr<Account::IUser> user, std::shared_ptr<Account::IFranchise> franchise,
                            std::shared_ptr<ILeague> league, std::shared_ptr<IMatchInteractor> interactor);
  ~MatchFixtureTilePresenter() override;

  void Bind(std::shared_ptr<IMatchFixtureTileView> view) override;
  void Unbind() override;
  Engine::Task<void> LoadDataAsync() override;

 private:
  void StopListening();

  std::shared_ptr<Match::IMatchViewModelMapper> _mapper;
  std::shared_ptr<Account::IUser> _user;
  std::shared_ptr<Account::IFranchise> _franchise;
  std::shared_ptr<ILeague> _league;
  std::shared_ptr<IMatchInteractor> _interactor;
  std::optional<Engine::Event<>::Token> _userToken, _franchiseToken;
};

class MatchFixtureTileView : public Orvex::Presentation::TileViewControllerView, public virtual IMatchFixtureTileView {
 public:
  void DidLoadData(Match::MatchViewModelPtr model, bool isCurrentWeek) override;
  void DidUpdateFranchise(std::shared_ptr<Account::FranchiseViewModel> franchiseViewModel) override;
  void DidLoadNoData() override {}
  void DidFailToLoadData() override { TileViewControllerView::DidFailToLoadData(); }
  std::shared_ptr<Orvex::Core::Dictionary> GetDeeplinkParameters() override;

  const Match::MatchViewModelPtr& match() const noexcept { return _match; }

  // ---- Editor data ------------------------------------------------------------------------------
  Engine::ComponentRef<Match::MatchBindableView> _matchBindableView;
  Engine::ComponentRef<StandingBindableView> _standingBindableView;
  Engine::ComponentRef<GameRoundView> _gameRoundView;
  std::vector<Engine::ComponentRef<Account::FranchiseBindableView>> _awayFranchiseBindableViews;
  Engine::ComponentRef<StandingBindableView> _awayStandingBindableView;
  Engine::ComponentRef<Account::UserBindableView> _awayUserBindableView;
  Engine::ComponentRef<Account::UserBindableView> _awayUserStyleBindableView;
  Engine::ComponentRef<UI::UserStrengthViewController> _awayStrengthViewController;
  Engine::ComponentRef<Engine::CanvasGroup> _awayCanvasGroup;
  Engine::ComponentRef<Engine::CanvasGroup> _seedOneCanvasGroup;
  Engine::ComponentRef<Engine::CanvasGroup> _statusAwayCanvasGroup;
  std::vector<Engine::ComponentRef<Account::FranchiseBindableView>> _homeFranchiseBindableViews;
  Engine::ComponentRef<StandingBindableView> _homeStandingBindableView;
  Engine::ComponentRef<Account::UserBindableView> _homeUserBindableView;
  Engine::ComponentRef<Account::UserBindableView> _homeUserStyleBindableView;
  Engine::ComponentRef<UI::UserStrengthViewController> _homeStrengthViewController;
  Engine::ComponentRef<Orvex::UI::UIActivityIndicator> _indicator;
  Engine::ComponentRef<Orvex::UI::UIButton> _tileButton;
  Engine::ComponentRef<Engine::CanvasGroup> _byeWeekCanvasGroup;

 protected:
  void Awake() override;

 private:
  std::int64_t _awayFranchiseId = 0;
  std::int64_t _homeFranchiseId = 0;
  Match::MatchViewModelPtr _match;
};

class MatchFixtureTileViewController final
    : public Orvex::Presentation::TileViewController<MatchFixtureTileView, IMatchFixtureTileView, IMatchFixtureTilePresenter> {
  using Base = Orvex::Presentation::TileViewController<MatchFixtureTileView, IMatchFixtureTileView, IMatchFixtureTilePresenter>;

 public:
  void ViewDidLoad() override;
  void OnWillDeeplink() override;
};

class IMatchResultTileView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadData(Match::MatchViewModelPtr model) = 0;
};

class IMatchResultTilePresenter : public virtual Orvex::Presentation::IPresenter<IMatchResultTileView> {
 public:
  virtual Engine::Task<void> LoadDataAsync() = 0;
};

class MatchResultTilePresenter final : public Orvex::Presentation::Presenter<IMatchResultTileView>, public IMatchResultTilePresenter {
 public:
  using Dependencies =
      Orvex::Core::Deps<Match::IMatchViewModelMapper, IMatchInteractor, ILeague, Orvex::Core::IMessageBus, Account::IFranchise>;
  MatchResultTilePresenter(std::shared_ptr<Match::IMatchViewModelMapper> mapper, std::shared_ptr<IMatchInteractor> interactor,
                           std::shared_ptr<ILeague> league, std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                           std::shared_ptr<Account::IFranchise> franchise);

  void Bind(std::shared_ptr<IMatchResultTileView> view) override { Presenter::Bind(std::move(view)); }
  void Unbind() override { Presenter::Unbind(); }
  Engine::Task<void> LoadDataAsync() override;

 private:
  std::shared_ptr<Match::IMatchViewModelMapper> _mapper;
  std::shared_ptr<IMatchInteractor> _interactor;
  std::shared_ptr<ILeague> _league;
  std::shared_ptr<Account::IFranchise> _franchise;
};

class MatchResultTileView : public Orvex::Presentation::TileViewControllerView, public virtual IMatchResultTileView {
 public:
  void DidLoadData(Match::MatchViewModelPtr model) override;
  void DidLoadNoData() override;
  void DidFailToLoadData() override { TileViewControllerView::DidFailToLoadData(); }
  std::shared_ptr<Orvex::Core::Dictionary> GetDeeplinkParameters() override;

  // ---- Editor data ------------------------------------------------------------------------------
  Engine::ComponentRef<Match::MatchBindableView> _matchBindableView;
  Engine::ComponentRef<Account::FranchiseBindableView> _franchiseBindableView;
  Engine::ComponentRef<Account::UserBindableView> _userBindableView;
  Engine::ComponentRef<Engine::CanvasGroup> _matchCanvasGroup;
  Engine::ComponentRef<Engine::CanvasGroup> _noMatchCanvasGroup;
  MatchListInitialMode _matchListInitialMode = MatchListInitialMode::Fixtures;
};

class MatchResultTileViewController final
    : public Orvex::Presentation::TileViewController<MatchResultTileView, IMatchResultTileView, IMatchResultTilePresenter> {
  using Base = Orvex::Presentation::TileViewController<MatchResultTileView, IMatchResultTileView, IMatchResultTilePresenter>;

 public:
  void ViewDidLoad() override;
};

class DashboardGridViewController final : public Orvex::Presentation::GridViewController {};

}  // namespace VNT::Leagues
