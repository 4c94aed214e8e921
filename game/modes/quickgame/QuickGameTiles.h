/*
 * Gives each tile its own presenter interface, presenter, template view and view controller. The
 * presenter loads through the services handed to it and pushes view models to the view interface,
 * so it holds no reference to the concrete view class. Both presenters pin the season base to the
 * quick game and add only their own services, messages and hooks. The views keep a little state
 * between calls: the opponent tile two ids for its deep link, the reward tile a shown and a held
 * step, which make its result depend on the order of load and appearance.
 */
#pragma once
// The quick game's two tiles, both following the quick-game season (BaseSeasonPresenter).
//
// Next opponent: the pending fixture's two franchises and owners (the home side is the player's,
// the away side the opponent), read together after a direct read of the pending fixtures; none
// pending or a side missing gives no data, a failing direct read leaves the tile as it was. Reloads
// when the franchise or user session variable is updated, on a quick-game MatchShowResultMessage,
// after a season claim and on entering PreSeason or PostSeason. Its deep link carries the opponent
// as "franchiseId", the player as "otherFranchiseId" and "matchType" QuickGame.
//
// Reward: the season and the user's rewards read together (both must succeed); the step on show is
// the track's display target, in the claimable look when a step can be claimed. Reloads after a
// season update, a claim, on PreSeason or PostSeason, and on UserRewardsClaimedMessage and
// UserRewardGrantedMessage. With `_shouldQueueAndAnimate`, a load after the tile first appeared is
// held until the next appearance, which plays the new-reward animation when the held step starts
// where the shown one ends (and that is not the last), else the add-win animation when the points
// changed. The two editor-made animations call back "AnimateAmountOfWins" and "AnimationCompleted".
//
// Mended: the win-count fill of a step whose threshold is 0 is full (never a division by zero).
// Main thread only; presenters are made anew per tile.
#include <cstdint>
#include <memory>

#include "engine/anim/AnimationSequenceController.h"
#include "engine/anim/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/Image.h"
#include "framework/content/presentation/rewards/RewardBindings.h"
#include "framework/content/rewards/Reward.h"
#include "framework/content/rewards/RewardActions.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/presentation/tiles/TileViewController.h"
#include "framework/presentation/tiles/TileViewControllerView.h"
#include "framework/ui/indicators/UIActivityIndicator.h"
#include "game/modes/presentation/FranchiseTacticalApproach.h"
#include "game/modes/presentation/SeasonBindings.h"
#include "game/modes/presentation/SeasonPresenters.h"
#include "game/modes/presentation/SeasonRewardTrack.h"
#include "game/modes/presentation/SeasonRewardTrackViews.h"
#include "game/modes/quickgame/QuickGameViewInterfaces.h"
#include "game/players/presentation/stats/PlayerStrengthViews.h"
#include "game/progression/presentation/UserRewardGrantedMessage.h"
#include "startup/account/bindings/FranchiseBindableView.h"
#include "startup/account/bindings/UserBindableView.h"
#include "startup/account/logic/FranchiseActions.h"
#include "startup/account/logic/UserActions.h"
#include "startup/account/presentation/AccountViewModelMappers.h"

namespace VNT::Modes {

// ---- next opponent ------------------------------------------------------------------------------------

class IQuickGameNextOpponentTilePresenter : public virtual Orvex::Presentation::IPresenter<IQuickGameNextOpponentTileView> {
 public:
  // The task carries no result: the outcome reaches the view through its callbacks, so awaiting
  // this tells a caller only that the load has ended.
  virtual Engine::Task<void> LoadDataAsync() = 0;
};

// Adds one message and two session listeners to what the season base already follows. The
// listeners need their own clean-up, which is why this presenter overrides Bind and Unbind while
// the reward presenter does not.
class QuickGameNextOpponentTilePresenter final : public BaseSeasonPresenter<IQuickGameNextOpponentTileView>,
                                                 public IQuickGameNextOpponentTilePresenter,
                                                 public Orvex::Core::ISubscriber<MatchShowResultMessage> {
  using Base = BaseSeasonPresenter<IQuickGameNextOpponentTileView>;

 public:
  using Dependencies =
      Orvex::Core::Deps<Orvex::Core::IMessageBus, Orvex::Core::ITimestampTicker, Orvex::Core::IServerDateTime, Account::IUser,
                        Account::IFranchise, ISeasonGetAction, ISeasonViewModelMapper, IFixtureGetPendingAction,
                        Account::IFranchiseGetByIdAction, Account::IUserGetByFranchiseAction, Account::IFranchiseViewModelMapper,
                        Account::IUserViewModelMapper>;
  // The first eight services go on to the base and the last four stay here. The parameters follow
  // the order of Dependencies, so a new service belongs at the same position in both lists.
  QuickGameNextOpponentTilePresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<Orvex::Core::ITimestampTicker> ticker,
                                     std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime, std::shared_ptr<Account::IUser> user,
                                     std::shared_ptr<Account::IFranchise> franchise, std::shared_ptr<ISeasonGetAction> seasonGetAction,
                                     std::shared_ptr<ISeasonViewModelMapper> seasonViewModelMapper,
                                     std::shared_ptr<IFixtureGetPendingAction> fixtureGetPendingAction,
                                     std::shared_ptr<Account::IFranchiseGetByIdAction> franchiseGetByIdAction,
                                     std::shared_ptr<Account::IUserGetByFranchiseAction> userGetByFranchiseAction,
                                     std::shared_ptr<Account::IFranchiseViewModelMapper> franchiseViewModelMapper,
                                     std::shared_ptr<Account::IUserViewModelMapper> userViewModelMapper)
      : Base(std::move(messageBus), std::move(ticker), std::move(serverDateTime), std::move(user), std::move(franchise),
             std::move(seasonGetAction), std::move(seasonViewModelMapper), std::move(fixtureGetPendingAction)),
        _franchiseGetByIdAction(std::move(franchiseGetByIdAction)),
        _userGetByFranchiseAction(std::move(userGetByFranchiseAction)),
        _franchiseViewModelMapper(std::move(franchiseViewModelMapper)),
        _userViewModelMapper(std::move(userViewModelMapper)) {}

  // The session listeners belong to the span between Bind and Unbind: outside it there is no view
  // to reload, and a listener left behind could call into a presenter that is gone.
  void Bind(std::shared_ptr<IQuickGameNextOpponentTileView> view) override;
  void Unbind() override;
  Engine::Task<void> LoadDataAsync() override;
  // Declaring this overload hides the base's OnMessage overloads by C++ name lookup; the using
  // declaration that follows makes them visible again beside it.
  void OnMessage(const MatchShowResultMessage& message) override;
  using Base::OnMessage;

 protected:
  // The base asks for its mode through this hook, so this one value decides which season and which
  // pending fixtures the tile follows.
  MatchMode GetMatchMode() override { return MatchMode::QuickGame; }
  // A hook the season base calls on a state change. It returns a task, so a reload begun here can
  // be awaited as part of the change.
  Engine::Task<void> StateChangedTo(SeasonState state) override;
  Engine::Task<void> OnSeasonClaimedAsync() override;

 private:
  void RemoveSessionListeners();

  std::shared_ptr<Account::IFranchiseGetByIdAction> _franchiseGetByIdAction;
  std::shared_ptr<Account::IUserGetByFranchiseAction> _userGetByFranchiseAction;
  std::shared_ptr<Account::IFranchiseViewModelMapper> _franchiseViewModelMapper;
  std::shared_ptr<Account::IUserViewModelMapper> _userViewModelMapper;
  // Empty while no listener is registered. A token is the handle for removing exactly the listener
  // it was issued for, so it has to be kept until then and reset afterwards.
  std::optional<Engine::Event<>::Token> _franchiseToken;
  std::optional<Engine::Event<>::Token> _userToken;
};

class QuickGameNextOpponentTileView : public Orvex::Presentation::TileViewControllerView, public virtual IQuickGameNextOpponentTileView {
 public:
  // Both franchises share one type and so do both users, so swapping home and away still compiles;
  // the result would be the wrong side on screen and exchanged ids in the deep link.
  void DidLoadData(const std::shared_ptr<Account::FranchiseViewModel>& homeFranchise,
                   const std::shared_ptr<Account::FranchiseViewModel>& awayFranchise, const std::shared_ptr<Account::UserViewModel>& homeUser,
                   const std::shared_ptr<Account::UserViewModel>& awayUser) override;
  // Does nothing, so this callback leaves the tile's content and its kept deep link ids as the
  // last load set them.
  void DidLoadNoData() override {}
  // The qualified name runs the tile base's failure handling. Without it the call would find this
  // override again and recurse without end.
  void DidFailToLoadData() override { TileViewControllerView::DidFailToLoadData(); }
  std::shared_ptr<Orvex::Core::Dictionary> GetDeeplinkParameters() override;

  // ---- Template data ----------------------------------------------------------------------------
  Engine::ComponentRef<Account::FranchiseBindableView> _homeFranchiseBindableView;
  Engine::ComponentRef<Account::UserBindableView> _homeUserBindableView;
  Engine::ComponentRef<UI::UserStrengthViewController> _homePlayerStatsGroupView;
  Engine::ComponentRef<Account::FranchiseBindableView> _awayFranchiseBindableView;
  Engine::ComponentRef<Account::UserBindableView> _awayUserBindableView;
  Engine::ComponentRef<UI::UserStrengthViewController> _awayPlayerStatsGroupView;
  // Only the away side has this view; the home side has no counterpart, so code that fills both
  // sides alike has to treat it apart.
  Engine::ComponentRef<FranchiseTacticalApproachViewController> _awayFranchiseTacticalApproachView;
  Engine::ComponentRef<Orvex::UI::UIActivityIndicator> _activityIndicator;

 protected:
  void Awake() override;

 private:
  // Plain ids are enough for the deep link, so no view model is kept alive for it. Both start at
  // 0, which means that no opponent has been loaded yet.
  std::int64_t _opponentFranchiseId = 0;
  std::int64_t _ownFranchiseId = 0;
};

// The three template arguments are the concrete view, the interface the presenter sees and the
// presenter interface. The last one is what the container has to know, so it must stay registered
// under that name.
class QuickGameNextOpponentTileViewController final
    : public Orvex::Presentation::TileViewController<QuickGameNextOpponentTileView, IQuickGameNextOpponentTileView,
                                                     IQuickGameNextOpponentTilePresenter> {
 public:
  // The load hook is the only one needed here: nothing on this tile waits for an appearance,
  // unlike the reward tile.
  void ViewDidLoad() override;
};

// ---- reward -------------------------------------------------------------------------------------------

class IQuickGameRewardTilePresenter : public virtual Orvex::Presentation::IPresenter<IQuickGameRewardTileView> {
 public:
  virtual Engine::Task<void> LoadDataAsync() = 0;
};

// Each of the two reward messages needs its own subscriber base and its own OnMessage overload.
// Bind and Unbind are taken from the base unchanged, as no listener tokens are held here.
class QuickGameRewardTilePresenter final : public BaseSeasonPresenter<IQuickGameRewardTileView>,
                                           public IQuickGameRewardTilePresenter,
                                           public Orvex::Core::ISubscriber<Orvex::Content::UserRewardsClaimedMessage>,
                                           public Orvex::Core::ISubscriber<Progression::UserRewardGrantedMessage> {
  using Base = BaseSeasonPresenter<IQuickGameRewardTileView>;

 public:
  using Dependencies =
      Orvex::Core::Deps<Orvex::Core::IMessageBus, Orvex::Core::ITimestampTicker, Orvex::Core::IServerDateTime, Account::IUser,
                        Account::IFranchise, ISeasonGetAction, ISeasonViewModelMapper, IFixtureGetPendingAction,
                        Orvex::Content::IUserRewardGetAllAction, ISeasonRewardTrackViewModelMapper, ISeasonRewardTrackDefinitionCollection>;
  // The same eight services as in the opponent tile go to the base; the last three, for the
  // rewards and the track, stay here.
  QuickGameRewardTilePresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<Orvex::Core::ITimestampTicker> ticker,
                               std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime, std::shared_ptr<Account::IUser> user,
                               std::shared_ptr<Account::IFranchise> franchise, std::shared_ptr<ISeasonGetAction> seasonGetAction,
                               std::shared_ptr<ISeasonViewModelMapper> seasonViewModelMapper,
                               std::shared_ptr<IFixtureGetPendingAction> fixtureGetPendingAction,
                               std::shared_ptr<Orvex::Content::IUserRewardGetAllAction> userRewardGetAllAction,
                               std::shared_ptr<ISeasonRewardTrackViewModelMapper> seasonRewardTrackViewModelMapper,
                               std::shared_ptr<ISeasonRewardTrackDefinitionCollection> seasonRewardTrackDefinitionCollection)
      : Base(std::move(messageBus), std::move(ticker), std::move(serverDateTime), std::move(user), std::move(franchise),
             std::move(seasonGetAction), std::move(seasonViewModelMapper), std::move(fixtureGetPendingAction)),
        _userRewardGetAllAction(std::move(userRewardGetAllAction)),
        _seasonRewardTrackViewModelMapper(std::move(seasonRewardTrackViewModelMapper)),
        _seasonRewardTrackDefinitionCollection(std::move(seasonRewardTrackDefinitionCollection)) {}

  Engine::Task<void> LoadDataAsync() override;
  void OnMessage(const Orvex::Content::UserRewardsClaimedMessage& message) override;
  void OnMessage(const Progression::UserRewardGrantedMessage& message) override;
  using Base::OnMessage;

 protected:
  MatchMode GetMatchMode() override { return MatchMode::QuickGame; }
  Engine::Task<void> StateChangedTo(SeasonState state) override;
  Engine::Task<void> OnSeasonClaimedAsync() override;
  // Returns nothing, unlike the two task hooks before it, so the base has no task to await for a
  // reload begun here. Code that runs after this call cannot rely on the new data being shown.
  void OnSeasonUpdated() override;

 private:
  std::shared_ptr<Orvex::Content::IUserRewardGetAllAction> _userRewardGetAllAction;
  std::shared_ptr<ISeasonRewardTrackViewModelMapper> _seasonRewardTrackViewModelMapper;
  std::shared_ptr<ISeasonRewardTrackDefinitionCollection> _seasonRewardTrackDefinitionCollection;
};

class QuickGameRewardTileView : public Orvex::Presentation::TileViewControllerView, public virtual IQuickGameRewardTileView {
 public:
  // These names have to equal the event names set in the animations character for character. A
  // mismatch still compiles, but the callback is then not recognised and the step after it does
  // not run.
  static constexpr const char* kAnimateAmountOfWinsEvent = "AnimateAmountOfWins";
  static constexpr const char* kAnimationCompletedEvent = "AnimationCompleted";

  void DidLoadData(const SeasonViewModelPtr& season, const SeasonRewardTrackRewardViewModelPtr& reward, bool isClaimable) override;
  void DidLoadNoData() override {}
  void DidFailToLoadData() override { TileViewControllerView::DidFailToLoadData(); }
  // This hook and the next come from the season view interface. Of the two tiles only this one
  // overrides them, since the opponent tile has no claimable look.
  void SetTileToClaimableState() override;
  void SetTileToDefaultState() override;
  std::shared_ptr<Orvex::Core::Dictionary> GetDeeplinkParameters() override;

  // Not virtual and not part of the view interface: appearance is the view controller's concern,
  // and the presenter has no way to trigger it.
  void DidAppear();
  void AnimateAmountOfWins();
  void AnimationCompleted();
  void ShowReward(const SeasonRewardTrackRewardViewModelPtr& viewModel);

  // Returns a reference to the member itself, so what the caller sees changes when a later load or
  // animation replaces the step. Copy the pointer to hold on to one step; it is null before the
  // first load.
  const SeasonRewardTrackRewardViewModelPtr& currentReward() const noexcept { return _currentReward; }
  const SeasonRewardTrackRewardViewModelPtr& nextReward() const noexcept { return _nextReward; }
  bool isClaimable() const noexcept { return _isClaimable; }

  // ---- Template data ----------------------------------------------------------------------------
  Engine::ComponentRef<Orvex::Content::RewardBindableView> _packEntityReferenceBindableViews;
  Engine::ComponentRef<SeasonRewardTracksRewardBindableView> _seasonRewardTracksRewardBindableView;
  Engine::ComponentRef<SeasonBindableView> _seasonBindableView;
  Engine::ComponentRef<Orvex::UI::UIActivityIndicator> _activityIndicator;
  Engine::ComponentRef<Engine::Image> _amountsOfWinSliderFill;
  Engine::ComponentRef<Engine::CanvasGroup> _statusCountdownContentCanvasGroup;
  Engine::ComponentRef<Engine::CanvasGroup> _statusClaimContentCanvasGroup;
  // Off by default, so a template that does not set it gets no queueing and shows a load at once.
  bool _shouldQueueAndAnimate = false;
  Engine::ComponentRef<Engine::AnimationSequenceController> _addWinAnimation;
  Engine::ComponentRef<Engine::AnimationSequenceController> _newRewardAnimation;
  float _amountOfWinsSliderDuration = 0.5f;

 protected:
  void Awake() override;
  // The listeners in _animationTokens have to be gone when this ends: a controller that outlives
  // the view would otherwise call into a destroyed object.
  void OnDestroy() override;

 private:
  void ConfigureReward(const SeasonRewardTrackRewardViewModelPtr& reward);
  // One helper serves both animations, because their events arrive as strings and are told apart
  // by name, not by which animation sent them.
  void ListenTo(const Engine::ComponentRef<Engine::AnimationSequenceController>& animation);
  // Takes a fraction from 0 to 1, as WinCountFill returns it. The tween is handed back rather than
  // kept, which lets the caller place it in a sequence.
  Engine::Tween FillTo(float value);

  bool _isClaimable = false;
  // Separates the first load, which has nothing on screen to animate from and is shown directly,
  // from later ones, which may be held.
  bool _hasAppeared = false;
  // The held step is kept apart from the shown one so that an appearance can compare them. If the
  // shown step ends at 10 and the held one starts at 10, the tile has moved to a new reward; if
  // only the points went from 3 to 4, a win was added.
  SeasonRewardTrackRewardViewModelPtr _nextReward;
  SeasonRewardTrackRewardViewModelPtr _currentReward;
  Engine::Sequence _winCountSequence;
  // A token can only be removed from the event that issued it, so each is stored with its
  // controller. The shared pointer keeps that controller alive until the entry is dropped, so the
  // event still exists when the listener is removed.
  std::vector<std::pair<std::shared_ptr<Engine::AnimationSequenceController>, Engine::Event<std::string>::Token>> _animationTokens;
};

class QuickMatchRewardTileViewController final
    : public Orvex::Presentation::TileViewController<QuickGameRewardTileView, IQuickGameRewardTileView, IQuickGameRewardTilePresenter> {
 public:
  void ViewDidLoad() override;
  // Overridden because a held step is released on appearance, which the controller hears of and
  // the presenter does not.
  void ViewDidAppear(bool animated) override;
};

// The win-count fill of a step for `progress` points: progress ÷ the step's threshold, clamped to
// 0..1; full for a threshold of 0.
float WinCountFill(std::int32_t progress, std::int32_t minProgress);

}  // namespace VNT::Modes
