/*
 * Declares three sets of presenter, view and controller that work the same way: the controller
 * starts the load, the presenter reads the season and answers through the view interface, and the
 * view binds the result to its components. Presenters know their view only by its interface and
 * look it up again when an answer arrives, since it may be gone by then. The claim screen adds a
 * way back, from button tap through controller to presenter. The reward track leaves nearly
 * everything to its season base classes and only fixes the match mode.
 */
#pragma once
// The weekend league's rewards: the claim screen of the reached rank (its rewards filed under ids
// 0, 1, ... in order; the slider revealed from just below the rank's minimum up to the season's
// points; a claim hands the grants to the reward router and then removes the screen), the reward
// progress tile (current and next step, or previous and current at the top rank), and the mode's
// reward track.
#include <cstdint>
#include <memory>

#include "engine/anim/IAnimationSequenceController.h"
#include "engine/anim/Sequence.h"
#include "engine/async/Task.h"
#include "engine/ui/ComponentRef.h"
#include "framework/content/presentation/rewards/RewardBindings.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/presentation/presenters/Presenter.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/presentation/screens/ViewController.h"
#include "framework/presentation/tiles/TileViewController.h"
#include "framework/presentation/tiles/TileViewControllerView.h"
#include "framework/ui/contracts/IView.h"
#include "game/content/presentation/Tiers.h"
#include "game/modes/logic/ModesMessages.h"
#include "game/modes/logic/SeasonActions.h"
#include "game/modes/presentation/SeasonBindings.h"
#include "game/modes/presentation/SeasonRewardTrack.h"
#include "game/modes/presentation/SeasonRewardTrackViews.h"
#include "game/modes/weekendleague/WeekendLeagueRankProgressSlider.h"
#include "game/progression/presentation/IRewardClaimViewController.h"
#include "game/progression/presentation/RewardClaimPresenter.h"
#include "game/progression/presentation/UserRewardClaimCollectionView.h"
#include "game/ui/buttons/BaseButton.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Modes {

// ---- reward claim --------------------------------------------------------------------------------------

class IWeekendLeagueRewardClaimView : public virtual Orvex::Presentation::IView {
 public:
  // trackRewardViewModel is one of the entries of progressViewModels, the one flagged current. The
  // presenter calls this only when such a step exists; otherwise DidFailToLoadData is called
  // instead.
  virtual void DidLoadData(const SeasonRewardTrackRewardViewModelList& progressViewModels,
                           const SeasonRewardTrackRewardViewModelPtr& trackRewardViewModel, const Progression::UserRewardsById& rewards) = 0;
};

// Both calls return at once despite their names: they give no task to wait for and report no
// result to the caller. The outcome arrives at the view.
class IWeekendLeagueRewardClaimPresenter : public virtual Orvex::Presentation::IPresenter<IWeekendLeagueRewardClaimView> {
 public:
  virtual void LoadDataAsync() = 0;
  // The presenter does not remember a claim under way, so two calls send two claims. The caller
  // must hold back the second, as the controller does by disabling the button.
  virtual void ClaimRewardAsync() = 0;
};

// Load and claim are independent: a claim uses nothing that the load found and names only user,
// franchise and mode. Which rewards are granted is therefore decided by the claim's answer, not by
// the steps on screen.
class WeekendLeagueRewardClaimPresenter final : public Orvex::Presentation::Presenter<IWeekendLeagueRewardClaimView>,
                                                public IWeekendLeagueRewardClaimPresenter {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus, ISeasonClaimAction, Account::IUser, Account::IFranchise, Orvex::Content::ITier,
                                         ISeasonRewardTrackRewardViewModelMapper, ISeasonGetAction, ISeasonViewModelMapper,
                                         ISeasonRewardTrackDefinitionCollection>;
  // Takes the services in the order in which Dependencies lists them; a service added or moved in
  // one list needs the same change in the other.
  WeekendLeagueRewardClaimPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<ISeasonClaimAction> seasonClaimAction,
                                    std::shared_ptr<Account::IUser> user, std::shared_ptr<Account::IFranchise> franchise,
                                    std::shared_ptr<Orvex::Content::ITier> tier,
                                    std::shared_ptr<ISeasonRewardTrackRewardViewModelMapper> trackRewardViewModelMapper,
                                    std::shared_ptr<ISeasonGetAction> seasonGetAction,
                                    std::shared_ptr<ISeasonViewModelMapper> seasonViewModelMapper,
                                    std::shared_ptr<ISeasonRewardTrackDefinitionCollection> seasonRewardTrackDefinitionCollection)
      : Presenter(std::move(messageBus)),
        _seasonClaimAction(std::move(seasonClaimAction)),
        _user(std::move(user)),
        _franchise(std::move(franchise)),
        _tier(std::move(tier)),
        _trackRewardViewModelMapper(std::move(trackRewardViewModelMapper)),
        _seasonGetAction(std::move(seasonGetAction)),
        _seasonViewModelMapper(std::move(seasonViewModelMapper)),
        _seasonRewardTrackDefinitionCollection(std::move(seasonRewardTrackDefinitionCollection)) {}

  void LoadDataAsync() override;
  void ClaimRewardAsync() override;

  // The work behind the two calls, for callers that wait.
  Engine::Task<void> LoadAsync();
  // Ends after the claim was answered and its callback ran, which is before the reward flow is
  // over: the screen is removed later, by the request's completion callback.
  Engine::Task<void> ClaimAsync();

 private:
  std::shared_ptr<ISeasonClaimAction> _seasonClaimAction;
  // Needed for claims only; loading identifies the season by franchise and mode.
  std::shared_ptr<Account::IUser> _user;
  std::shared_ptr<Account::IFranchise> _franchise;
  // The current tier's level is passed to the step mapping, so the rewards shown depend on the
  // tier at the time of the load.
  std::shared_ptr<Orvex::Content::ITier> _tier;
  std::shared_ptr<ISeasonRewardTrackRewardViewModelMapper> _trackRewardViewModelMapper;
  std::shared_ptr<ISeasonGetAction> _seasonGetAction;
  std::shared_ptr<ISeasonViewModelMapper> _seasonViewModelMapper;
  // Supplies the track's step definitions for the mode, which the mapper combines with the season
  // to set progress and flags.
  std::shared_ptr<ISeasonRewardTrackDefinitionCollection> _seasonRewardTrackDefinitionCollection;
};

// Starts with its animated parts hidden, and on loading plays one joined intro: screen appears,
// slider climbs, rewards appear. Each component and animation is optional; a missing one drops its
// own part and leaves the others in order.
class WeekendLeagueRewardClaimView : public Orvex::Presentation::BaseViewControllerView, public virtual IWeekendLeagueRewardClaimView {
 public:
  // ---- Editor data ------------------------------------------------------------------------------
  Engine::ComponentRef<UI::BaseButton> claimButton;
  Engine::ComponentRef<WeekendLeagueRankProgressSliderView> _sliderView;
  Engine::ComponentRef<Progression::UserRewardClaimCollectionView> _collectionView;
  // Run to its end on waking. It should cover whatever the two appear animations reveal, since
  // parts it leaves out are visible before the data arrives.
  std::shared_ptr<Engine::IAnimationSequenceController> _hideAllAnimation;
  std::shared_ptr<Engine::IAnimationSequenceController> _introAppearAnimation;
  std::shared_ptr<Engine::IAnimationSequenceController> _rewardAppearAnimation;
  // How far below the rank's minimum the slider starts, in slider value and not in season points.
  // With 0.25 it is moved by -0.25 after being configured, so the climb visibly crosses into the
  // rank; with 0 it would start exactly on the minimum.
  float _finalRankRevealSliderValueOffset = 0.25f;

  void DidLoadData(const SeasonRewardTrackRewardViewModelList& progressViewModels,
                   const SeasonRewardTrackRewardViewModelPtr& trackRewardViewModel, const Progression::UserRewardsById& rewards) override;
  // Also ends a claim's busy button, so a failed claim can be tapped again.
  void DidFailToLoadData() override;

  // Refers to the view's own sequence, which the next load replaces; don't hold on to the
  // reference beyond the view's life.
  const Engine::Sequence& introSequence() const noexcept { return _introSequence; }

 protected:
  void Awake() override;

 private:
  // Kept as a member so that another load can stop the intro still running before it builds a new
  // one.
  Engine::Sequence _introSequence;
};

// Owns the guard against double claims: a tap disables the button before the presenter is called,
// and only the view's failure hook enables it again. A new way for a claim to end without removing
// the screen must therefore reach that hook too.
class WeekendLeagueRewardClaimViewController final
    : public Orvex::Presentation::ViewController<WeekendLeagueRewardClaimView, IWeekendLeagueRewardClaimView, IWeekendLeagueRewardClaimPresenter>,
      public Progression::IRewardClaimViewController {
 public:
  void ViewDidLoad() override;
  void AddListeners() override;
  void RemoveListeners() override;

 private:
  // Nonzero while the click handler is attached. Only one token is kept, so listeners have to be
  // removed before they are added again.
  Engine::Event<>::Token _claimToken = 0;
};

// ---- reward progress tile ------------------------------------------------------------------------------

class IWeekendLeagueRewardProgressTileView : public virtual Orvex::Presentation::IView {
 public:
  // currentModel is the lower end of the progress shown and nextModel the upper. At the top rank
  // they are the previous and the current step, so currentModel is not always the step flagged
  // current. Either may be null.
  virtual void DidLoadData(const SeasonRewardTrackRewardViewModelPtr& currentModel, const SeasonRewardTrackRewardViewModelPtr& nextModel,
                           const SeasonViewModelPtr& seasonViewModel) = 0;
};

class IWeekendLeagueRewardProgressTilePresenter : public virtual Orvex::Presentation::IPresenter<IWeekendLeagueRewardProgressTileView> {
 public:
  // Returns the task, unlike the claim presenter's load, so a caller may wait for it or forget it.
  virtual Engine::Task<void> LoadDataAsync() = 0;
};

// Refreshes itself: a season update for this mode runs the whole load again. The view thus gets
// its load hook repeatedly during its life and must replace what it showed before.
class WeekendLeagueRewardProgressTilePresenter final : public Orvex::Presentation::Presenter<IWeekendLeagueRewardProgressTileView>,
                                                       public IWeekendLeagueRewardProgressTilePresenter,
                                                       public Orvex::Core::ISubscriber<SeasonUpdatedMessage> {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus, Orvex::Content::ITier, Account::IFranchise, ISeasonViewModelMapper,
                                         ISeasonGetAction, ISeasonRewardTrackRewardViewModelMapper, ISeasonRewardTrackDefinitionCollection>;
  // As with the claim presenter, the parameters follow the order of Dependencies.
  WeekendLeagueRewardProgressTilePresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<Orvex::Content::ITier> tier,
                                           std::shared_ptr<Account::IFranchise> franchise,
                                           std::shared_ptr<ISeasonViewModelMapper> seasonViewModelMapper,
                                           std::shared_ptr<ISeasonGetAction> seasonGetAction,
                                           std::shared_ptr<ISeasonRewardTrackRewardViewModelMapper> rewardViewModelMapper,
                                           std::shared_ptr<ISeasonRewardTrackDefinitionCollection> seasonRewardTrackDefinitionCollection)
      : Presenter(std::move(messageBus)),
        _tier(std::move(tier)),
        _franchise(std::move(franchise)),
        _seasonViewModelMapper(std::move(seasonViewModelMapper)),
        _seasonGetAction(std::move(seasonGetAction)),
        _rewardViewModelMapper(std::move(rewardViewModelMapper)),
        _seasonRewardTrackDefinitionCollection(std::move(seasonRewardTrackDefinitionCollection)) {}

  Engine::Task<void> LoadDataAsync() override;
  // Starts the reload and returns without waiting, so the publisher is not held up by the season
  // being read.
  void OnMessage(const SeasonUpdatedMessage& message) override;

 private:
  std::shared_ptr<Orvex::Content::ITier> _tier;
  std::shared_ptr<Account::IFranchise> _franchise;
  std::shared_ptr<ISeasonViewModelMapper> _seasonViewModelMapper;
  std::shared_ptr<ISeasonGetAction> _seasonGetAction;
  std::shared_ptr<ISeasonRewardTrackRewardViewModelMapper> _rewardViewModelMapper;
  std::shared_ptr<ISeasonRewardTrackDefinitionCollection> _seasonRewardTrackDefinitionCollection;
};

// Passes the pair on without judging it: the choice of steps lies with the presenter, and a
// component not set in the editor is skipped.
class WeekendLeagueRewardProgressTileView : public Orvex::Presentation::TileViewControllerView,
                                            public virtual IWeekendLeagueRewardProgressTileView {
 public:
  // Has room for one reward, so a step with several shows just its first.
  Engine::ComponentRef<Orvex::Content::RewardBindableView> _productBindableView;
  Engine::ComponentRef<SeasonBindableView> _seasonBindableView;
  // Bound twice for each load, first to the lower step alone and then to the pair, so the pair has
  // the last word on anything both set.
  Engine::ComponentRef<SeasonRewardTracksRewardBindableView> _rewardProgressBindableView;

  void DidLoadData(const SeasonRewardTrackRewardViewModelPtr& currentModel, const SeasonRewardTrackRewardViewModelPtr& nextModel,
                   const SeasonViewModelPtr& seasonViewModel) override;
};

class WeekendLeagueRewardProgressTileViewController final
    : public Orvex::Presentation::TileViewController<WeekendLeagueRewardProgressTileView, IWeekendLeagueRewardProgressTileView,
                                                     IWeekendLeagueRewardProgressTilePresenter> {
 public:
  // Starts the first load; later ones come from season updates, not from the controller.
  void ViewDidLoad() override;
};

// ---- reward track --------------------------------------------------------------------------------------

class IWeekendLeagueRewardTrackView : public virtual ISeasonRewardTrackView {};
// Adds no members. The separate type ties the shared season track to this mode's view, so that it
// can be told apart from other modes' tracks.
class IWeekendLeagueRewardTrackPresenter : public virtual ISeasonRewardTrackPresenter<IWeekendLeagueRewardTrackView> {};

// Inherits the base presenter's constructors, so Dependencies must suit the base's parameters: a
// change there has to be followed here.
class WeekendLeagueRewardTrackPresenter final : public SeasonRewardTrackPresenter<IWeekendLeagueRewardTrackView>,
                                                public IWeekendLeagueRewardTrackPresenter {
 public:
  using Dependencies =
      Orvex::Core::Deps<Orvex::Core::IMessageBus, Orvex::Core::ITimestampTicker, Orvex::Core::IServerDateTime, Account::IUser,
                        Account::IFranchise, ISeasonGetAction, ISeasonViewModelMapper, IFixtureGetPendingAction, ISeasonClaimAction,
                        ISeasonRewardTrackViewModelMapper, ISeasonRewardTrackDefinitionCollection>;
  using SeasonRewardTrackPresenter::SeasonRewardTrackPresenter;
  // The one point where this track differs from the shared presenter; the base learns from it
  // which mode it serves.
  MatchMode GetMatchMode() override { return MatchMode::WeekendLeague; }
};

// Joins the shared track view with this mode's interface and adds no behaviour of its own.
class WeekendLeagueRewardTrackView : public SeasonRewardTrackView, public virtual IWeekendLeagueRewardTrackView {};

// Adds just the start of the load to the shared controller; everything after that runs in the
// season base classes.
class WeekendLeagueRewardTrackViewController final
    : public SeasonRewardTrackViewController<WeekendLeagueRewardTrackView, IWeekendLeagueRewardTrackView, IWeekendLeagueRewardTrackPresenter> {
 public:
  void ViewDidLoad() override;
};

}  // namespace VNT::Modes
