/*
 * Declares the presenters, views and controllers that make up four small quick game screens. A
 * controller template ties together a concrete view, its interface and a presenter interface;
 * calls go down from controller to presenter, and results come back through the view interface.
 * The list and explanation presenters hold their own loading code, while the reward presenters
 * take theirs from shared templates and differ by interface and, for the track, by match mode.
 * Views reach their components through references that may be empty, so their code tests each one
 * before use. Listeners added by a controller have to be removed through its matching method.
 */
#pragma once
// The quick game's smaller screens.
//
//   list          the franchise's recent quick-game matches, at most as many as the server setting
//                 the controller names; none gives the empty state; a tapped cell routes the match
//                 report with "match". It loads once, when its view has loaded.
//   explanation   the quick-game season; while bound it ticks every second and, once the next
//                 season start has been reached, removes itself (not animated) on every tick until
//                 gone; a failed or empty load never closes it
//   reward track  the shared season reward track presenter for QuickGame; the dismiss toggle also
//                 shows the show-reward button
//   reward claim  the shared reward claim presenter under the quick game's interfaces
//
// Mended: a list whose setting is missing shows the empty state, logged, instead of asking the
// server for a limit of 0. Main thread only; presenters are made anew per screen.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ui/ComponentRef.h"
#include "framework/collection-view/views/BaseCollectionView.h"
#include "framework/collection-view/views/BaseCollectionViewCell.h"
#include "framework/content/settings/SettingIdentifier.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/presentation/presenters/Presenter.h"
#include "framework/presentation/presenters/TimestampTickPresenter.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/presentation/screens/ViewController.h"
#include "framework/ui/components/UIButton.h"
#include "game/match/presentation/MatchBindings.h"
#include "game/match/presentation/ModeMatchViewModelMapper.h"
#include "game/modes/logic/MatchActions.h"
#include "game/modes/logic/SeasonActions.h"
#include "game/modes/presentation/SeasonBindings.h"
#include "game/modes/presentation/SeasonRewardTrack.h"
#include "game/modes/presentation/SeasonRewardTrackViews.h"
#include "game/modes/quickgame/QuickGameViewInterfaces.h"
#include "game/progression/presentation/RewardClaimPresenter.h"
#include "game/ui/explanation/ExplanationView.h"
#include "game/ui/explanation/ExplanationViewController.h"
#include "startup/account/bindings/FranchiseBindableView.h"
#include "startup/account/bindings/UserBindableView.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Modes {

struct VNTModesQuickGamePresentationConstants {
  static constexpr const char* styleIdentifier = "quickgame";
};

// ---- list ----------------------------------------------------------------------------------------------

class IQuickGameListPresenter : public virtual Orvex::Presentation::IPresenter<IQuickGameListView> {
 public:
  // The limit goes into the request unchanged, so the caller has to supply a sensible bound. The
  // controller does so by not calling this at all when its setting is missing.
  virtual Engine::Task<void> LoadDataAsync(std::int32_t limit) = 0;
  virtual void OpenMatchReport(const VNT::Match::MatchViewModelPtr& match) = 0;
};

// Turns recent matches into view models and selected matches into routing requests. It stores no
// matches itself: a loaded result goes straight to the view, and OpenMatchReport works from the
// model it is handed.
class QuickGameListPresenter final : public Orvex::Presentation::Presenter<IQuickGameListView>, public IQuickGameListPresenter {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus, IMatchViewModelMapper, Account::IFranchise, IMatchGetRecentAction>;
  // The parameters follow the Dependencies list above in type and order; a new dependency has to
  // be added to both. The message bus goes to the base, which is why it has no field here.
  QuickGameListPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<IMatchViewModelMapper> mapper,
                         std::shared_ptr<Account::IFranchise> franchise, std::shared_ptr<IMatchGetRecentAction> matchGetRecentAction)
      : Presenter(std::move(messageBus)),
        _mapper(std::move(mapper)),
        _franchise(std::move(franchise)),
        _matchGetRecentAction(std::move(matchGetRecentAction)) {}

  Engine::Task<void> LoadDataAsync(std::int32_t limit) override;
  void OpenMatchReport(const VNT::Match::MatchViewModelPtr& match) override;

 private:
  std::shared_ptr<IMatchViewModelMapper> _mapper;
  // Read at the start of a load to get the current franchise id; that same id is later used for
  // mapping, so a franchise change during the read does not mix two ids.
  std::shared_ptr<Account::IFranchise> _franchise;
  std::shared_ptr<IMatchGetRecentAction> _matchGetRecentAction;
};

// Shows one match by handing the whole model to the match view, and its away user and away
// franchise to the other two views.
class QuickGameMatchCalendarCell : public Orvex::CollectionView::BaseCollectionViewCell<VNT::Match::MatchViewModelPtr> {
 public:
  using BaseCollectionViewCell::Configure;
  // Overriding one overload would hide the base's other Configure functions; the using declaration
  // above keeps them callable on this type.
  void Configure(VNT::Match::MatchViewModelPtr model, Orvex::CollectionView::IndexPath indexPath, bool shouldAnimateAppear) override;

  // ---- Template data ----------------------------------------------------------------------------
  Engine::ComponentRef<VNT::Match::MatchBindableView> _matchBindableView;
  Engine::ComponentRef<Account::UserBindableView> _userBindableView;
  Engine::ComponentRef<Account::FranchiseBindableView> _franchiseBindableView;
};

// A single-purpose list of matches: it fills its cells from the data source, gives them square
// sizes and reports taps through an event, without knowing the presenter.
class QuickGameMatchCalendarCollectionView : public Orvex::CollectionView::BaseCollectionView<std::int32_t, VNT::Match::MatchViewModelPtr> {
 public:
  using Base = Orvex::CollectionView::BaseCollectionView<std::int32_t, VNT::Match::MatchViewModelPtr>;
  // Takes the vector by value and moves it into a new item list, so the data source does not
  // depend on the caller's vector. Then reloads with the Top scroll position.
  void SetMatches(std::vector<VNT::Match::MatchViewModelPtr> matches);

  // Raised after the base has handled a selection, with the model found at the tapped index path.
  Engine::Event<VNT::Match::MatchViewModelPtr> onMatchSelected;

 protected:
  // Has to run before the first SetMatches, since it turns off the automatic reload that would
  // otherwise come on top of the explicit one.
  void Awake() override;
  // Returns null when no cell could be dequeued; otherwise the cell is already configured with its
  // model and the current appear-animation choice.
  std::shared_ptr<Cell> GetCellForIndexPath(const Orvex::CollectionView::IndexPath& indexPath) override;
  Engine::Vector2 SizeForItemAtIndexPath(const Orvex::CollectionView::IndexPath& indexPath) override;
  void DidSelectItem(Cell& cell, const Orvex::CollectionView::IndexPath& indexPath) override;
};

// Translates the presenter's three outcomes into list calls. No data and failure both end in the
// list's empty state, but each first goes through its own base method, so the base can still tell
// them apart.
class QuickGameListView : public Orvex::Presentation::BaseViewControllerView, public virtual IQuickGameListView {
 public:
  // The presenter sends an empty result to DidLoadNoData instead, so the vector coming from there
  // holds at least one match.
  void DidLoadData(const std::vector<VNT::Match::MatchViewModelPtr>& models) override;
  void DidLoadNoData() override;
  void DidFailToLoadData() override;

  // ---- Template data ----------------------------------------------------------------------------
  Engine::ComponentRef<QuickGameMatchCalendarCollectionView> collectionView;
};

// Owns the one link between list and presenter: it starts the load and, between AddListeners and
// RemoveListeners, forwards selected matches.
class QuickGameListViewController final
    : public Orvex::Presentation::ViewController<QuickGameListView, IQuickGameListView, IQuickGameListPresenter> {
 public:
  void ViewDidLoad() override;
  void AddListeners() override;
  void RemoveListeners() override;

  // ---- Editor data ------------------------------------------------------------------------------
  Orvex::Content::SettingIdentifier _maxLimitRecentMatches;

 private:
  // Set from AddListeners until RemoveListeners, and null outside that span or when no list was
  // found. It tells whether the token below means anything.
  std::shared_ptr<QuickGameMatchCalendarCollectionView> _list;
  // Belongs to the event of the list held in _list; the starting 0 is a placeholder that is not
  // handed to Remove while that pointer is null.
  Engine::Event<VNT::Match::MatchViewModelPtr>::Token _selectToken = 0;
};

// ---- explanation ---------------------------------------------------------------------------------------

class IQuickGameExplanationPresenter : public virtual Orvex::Presentation::IPresenter<IQuickGameExplanationView> {
 public:
  virtual Engine::Task<void> LoadDataAsync() = 0;
};

// Combines a single season read with a clock: the load fills the stored view model, and the ticks
// compare the time against it to decide when the screen has to go.
class QuickGameExplanationPresenter final : public Orvex::Presentation::TimestampTickPresenter<IQuickGameExplanationView>,
                                            public IQuickGameExplanationPresenter {
  using Base = Orvex::Presentation::TimestampTickPresenter<IQuickGameExplanationView>;

 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus, Orvex::Core::ITimestampTicker, Orvex::Core::IServerDateTime,
                                         Account::IFranchise, ISeasonGetAction, ISeasonViewModelMapper>;
  // The first three arguments feed the ticking base, the rest are kept here. As with the list
  // presenter, their order mirrors Dependencies.
  QuickGameExplanationPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<Orvex::Core::ITimestampTicker> ticker,
                                std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime, std::shared_ptr<Account::IFranchise> franchise,
                                std::shared_ptr<ISeasonGetAction> seasonGetAction, std::shared_ptr<ISeasonViewModelMapper> seasonViewModelMapper)
      : Base(std::move(messageBus), std::move(ticker), std::move(serverDateTime)),
        _franchise(std::move(franchise)),
        _seasonGetAction(std::move(seasonGetAction)),
        _seasonViewModelMapper(std::move(seasonViewModelMapper)) {}

  // Ticking is enabled after the base has bound the view. This does not wait for the season, so
  // early ticks find no model.
  void Bind(std::shared_ptr<IQuickGameExplanationView> view) override;
  Engine::Task<void> LoadDataAsync() override;

 protected:
  // Does nothing until a season model with settings is stored. The removal names the view
  // interface, not an instance, so the router needs no pointer to this screen.
  void HandleOnTick(std::int64_t timestamp) override;

 private:
  std::shared_ptr<Account::IFranchise> _franchise;
  std::shared_ptr<ISeasonGetAction> _seasonGetAction;
  std::shared_ptr<ISeasonViewModelMapper> _seasonViewModelMapper;
  // Null until a load brings settings. Written by the load callback and read by the ticks, so it
  // is the only state the two share in this class.
  SeasonViewModelPtr _seasonViewModel;
};

// Adds the season binding to the shared explanation view; failure and no data are left to the
// inherited handling.
class QuickGameExplanationView : public UI::ExplanationView, public virtual IQuickGameExplanationView {
 public:
  void DidLoadData(const SeasonViewModelPtr& viewModel) override;

  // ---- Template data ----------------------------------------------------------------------------
  Engine::ComponentRef<SeasonBindableView> _seasonBindableView;
};

class QuickGameExplanationViewController final
    : public UI::ExplanationViewController<QuickGameExplanationView, IQuickGameExplanationView, IQuickGameExplanationPresenter> {
 public:
  void ViewDidLoad() override;
};

// ---- reward track --------------------------------------------------------------------------------------

class IQuickGameRewardTrackPresenter : public virtual ISeasonRewardTrackPresenter<IQuickGameRewardTrackView> {};

// The loading and claiming logic sits in the shared template, and the inherited constructors take
// the dependencies listed here. This class supplies the match mode.
class QuickGameRewardTrackPresenter final : public SeasonRewardTrackPresenter<IQuickGameRewardTrackView>,
                                            public IQuickGameRewardTrackPresenter {
 public:
  using Dependencies =
      Orvex::Core::Deps<Orvex::Core::IMessageBus, Orvex::Core::ITimestampTicker, Orvex::Core::IServerDateTime, Account::IUser,
                        Account::IFranchise, ISeasonGetAction, ISeasonViewModelMapper, IFixtureGetPendingAction, ISeasonClaimAction,
                        ISeasonRewardTrackViewModelMapper, ISeasonRewardTrackDefinitionCollection>;
  using SeasonRewardTrackPresenter::SeasonRewardTrackPresenter;
  // The hook through which the shared presenter learns its mode; another mode's track would
  // override it with its own value.
  MatchMode GetMatchMode() override { return MatchMode::QuickGame; }
};

// Keeps the show-reward button in step with the dismiss state, so the two are switched by one
// call.
class QuickGameRewardTrackView : public SeasonRewardTrackView, public virtual IQuickGameRewardTrackView {
 public:
  void ToggleDismiss(bool isEnabled) override;

  // ---- Template data ----------------------------------------------------------------------------
  Engine::ComponentRef<Orvex::UI::UIButton> _showRewardButton;
};

// The base's ViewDidLoad does not stand in for the load: this override calls it first and then
// starts the presenter's load itself.
class QuickGameRewardTrackViewController final
    : public SeasonRewardTrackViewController<QuickGameRewardTrackView, IQuickGameRewardTrackView, IQuickGameRewardTrackPresenter> {
 public:
  void ViewDidLoad() override;
};

// ---- reward claim --------------------------------------------------------------------------------------

class IQuickGameSeasonRewardClaimPresenter : public virtual Progression::IRewardClaimPresenter<IQuickGameSeasonRewardClaimView> {};

// Binds the shared claim logic to the quick game's view interface, so that screen can be requested
// by its own type. It adds no state or behaviour, and the constructors are inherited.
class QuickGameSeasonRewardClaimPresenter final : public Progression::RewardClaimPresenter<IQuickGameSeasonRewardClaimView>,
                                                  public virtual IQuickGameSeasonRewardClaimPresenter {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Content::IUserRewardClaimAction, Account::IFranchise, Orvex::Core::IMessageBus,
                                         Orvex::Content::IUserRewardViewModelMapper, Orvex::Content::IUserRewardGetAllAction>;
  using RewardClaimPresenter::RewardClaimPresenter;
};

}  // namespace VNT::Modes

namespace Orvex::CollectionView {
// Stops including units from instantiating the non-inline members of these templates themselves;
// QuickGameSmallScreens.cpp holds the one definition of each. The template arguments have to match
// there exactly.
extern template class UICollectionView<std::int32_t, VNT::Match::MatchViewModelPtr>;
extern template class internal::StatusCollectionView<std::int32_t, VNT::Match::MatchViewModelPtr>;
extern template class BaseCollectionView<std::int32_t, VNT::Match::MatchViewModelPtr>;
}  // namespace Orvex::CollectionView
