/*
 * Declares the controller, presenter and view that together show the change in weekend-league
 * points since the last showing. Control runs from the controller to the presenter interface, and
 * results come back through the view interface, so presenter and view know each other only by
 * these contracts. The presenter keeps no result between loads; the amounts, the reached step and
 * the running sequence live in the view. The widgets and animation controllers are filled in from
 * outside and may be missing, in which case the view skips that part.
 */
#pragma once
// The weekend league's progression overlay: the slider moves from the points shown last time (the
// season progression overlay definition's stored value for the season, 0 when absent) to the points
// now, the counter "{points}/{rank maximum}" counts up beside it, and on a rank up the rewards of
// the reached rank appear after their delay. It loads once it has appeared and never writes the
// stored value (the definition does, when the overlay is finalized); continue removes it.
//
// A load fails (error logged, the failure presentation: appear then actions) when the season read
// fails, when not exactly one step is current, or when no step holds the new or the old points.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/anim/IAnimationSequenceController.h"
#include "engine/anim/Sequence.h"
#include "engine/async/Task.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "framework/content/presentation/rewards/RewardPresentation.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "framework/presentation/presenters/Presenter.h"
#include "framework/presentation/screens/BaseOverlayViewController.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/contracts/IView.h"
#include "framework/ui/indicators/UIActivityIndicator.h"
#include "game/content/presentation/Tiers.h"
#include "game/modes/logic/SeasonActions.h"
#include "game/modes/presentation/SeasonRewardTrack.h"
#include "game/modes/presentation/SeasonViewModels.h"
#include "game/modes/weekendleague/WeekendLeagueRankProgressSlider.h"
#include "game/progression/presentation/RewardCollectionView.h"
#include "game/ui/buttons/BaseButton.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Modes {

// Also serves as the key by which Dismiss tells the router what to remove, so the overlay has to
// be known to the router under this type.
class IWeekendLeagueProgressionOverlayView : public virtual Orvex::Presentation::IView {
 public:
  // Both amounts must lie on one of the given steps, or the view's lookup throws; the presenter
  // checks this beforehand. The rewards are those of the current step, not of each step passed on
  // the way.
  virtual void DidLoadData(const SeasonRewardTrackRewardViewModelList& weekendLeagueRewardProgressViewModels,
                           const std::vector<Orvex::Content::RewardViewModelPtr>& rewardViewModels, std::int32_t oldPoints,
                           std::int32_t newPoints) = 0;
};

// The controller sees only this interface, and calls LoadDataAsync on appearing and Dismiss on
// continue.
class IWeekendLeagueProgressionOverlayPresenter : public virtual Orvex::Presentation::IPresenter<IWeekendLeagueProgressionOverlayView> {
 public:
  // A failed load is reported to the view through DidFailToLoadData, so the caller may drop the
  // task.
  virtual Engine::Task<void> LoadDataAsync() = 0;
  // Only requests the removal by publishing a message; it does not touch the view itself.
  virtual void Dismiss() = 0;
};

// Reads the season, maps it to track steps and compares it with the stored points. It holds no
// state beyond its dependencies, so each load starts from the session, the store and the server
// read anew.
class WeekendLeagueProgressionOverlayPresenter final : public Orvex::Presentation::Presenter<IWeekendLeagueProgressionOverlayView>,
                                                       public IWeekendLeagueProgressionOverlayPresenter {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus, Account::IFranchise, Orvex::Content::ITier, Orvex::Core::IPlayerPrefWrapper,
                                         ISeasonRewardTrackRewardViewModelMapper, ISeasonGetAction, ISeasonViewModelMapper,
                                         ISeasonRewardTrackDefinitionCollection>;
  // The parameters follow the order of the types in Dependencies; keep the two lists in step when
  // adding one.
  WeekendLeagueProgressionOverlayPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<Account::IFranchise> franchise,
                                           std::shared_ptr<Orvex::Content::ITier> tier,
                                           std::shared_ptr<Orvex::Core::IPlayerPrefWrapper> playerPrefWrapper,
                                           std::shared_ptr<ISeasonRewardTrackRewardViewModelMapper> seasonRewardTrackRewardViewModelMapper,
                                           std::shared_ptr<ISeasonGetAction> seasonGetAction,
                                           std::shared_ptr<ISeasonViewModelMapper> seasonViewModelMapper,
                                           std::shared_ptr<ISeasonRewardTrackDefinitionCollection> seasonRewardTrackDefinitionCollection)
      : Presenter(std::move(messageBus)),
        _franchise(std::move(franchise)),
        _tier(std::move(tier)),
        _playerPrefWrapper(std::move(playerPrefWrapper)),
        _seasonRewardTrackRewardViewModelMapper(std::move(seasonRewardTrackRewardViewModelMapper)),
        _seasonGetAction(std::move(seasonGetAction)),
        _seasonViewModelMapper(std::move(seasonViewModelMapper)),
        _seasonRewardTrackDefinitionCollection(std::move(seasonRewardTrackDefinitionCollection)) {}

  Engine::Task<void> LoadDataAsync() override;
  void Dismiss() override;

 private:
  // Session variable read at the start of each load, so the load uses the franchise current at
  // that moment.
  std::shared_ptr<Account::IFranchise> _franchise;
  // May be null or hold no tier; the track is then mapped for level 0.
  std::shared_ptr<Orvex::Content::ITier> _tier;
  // Only read here, for the points where the animation begins.
  std::shared_ptr<Orvex::Core::IPlayerPrefWrapper> _playerPrefWrapper;
  std::shared_ptr<ISeasonRewardTrackRewardViewModelMapper> _seasonRewardTrackRewardViewModelMapper;
  std::shared_ptr<ISeasonGetAction> _seasonGetAction;
  std::shared_ptr<ISeasonViewModelMapper> _seasonViewModelMapper;
  // Supplies the track definition for the match mode, which the reward mapper combines with season
  // and tier level.
  std::shared_ptr<ISeasonRewardTrackDefinitionCollection> _seasonRewardTrackDefinitionCollection;
};

// Holds what one showing needs and turns it into a sequence: appear, progress intro, delay, slider
// with counter, and on a rank up a further delay and the rewards.
class WeekendLeagueProgressionOverlayView : public Orvex::Presentation::BaseViewControllerView,
                                            public virtual IWeekendLeagueProgressionOverlayView {
 public:
  // ---- Editor data ------------------------------------------------------------------------------
  Engine::ComponentRef<Progression::RewardCollectionView> _collectionView;
  // Enabled in Awake and disabled by a successful DidLoadData.
  Engine::ComponentRef<Orvex::UI::UIActivityIndicator> activityIndicator;
  Engine::ComponentRef<Engine::CanvasGroup> contentCanvasGroup;
  // The controller attaches its handler here; without a button the overlay gets no continue
  // handler.
  Engine::ComponentRef<UI::BaseButton> continueButton;
  // Sets the duration and ease of the counter too. Without it the counter runs alone for 0.5 with
  // an InSine ease.
  Engine::ComponentRef<WeekendLeagueRankProgressSliderView> _progressSliderView;
  Engine::ComponentRef<Orvex::UI::UITextView> _progressionTextView;
  Engine::ComponentRef<Orvex::UI::UITextView> _pointsEarnedTextView;
  Engine::LocalizedString _pointsEarnedLocalizedString;  // {0}: the points earned
  // When missing, an empty sequence takes its place.
  std::shared_ptr<Engine::IAnimationSequenceController> _appearAnimationController;
  std::shared_ptr<Engine::IAnimationSequenceController> _progressIntroAnimationController;
  // Pause between the progress intro and the start of slider and counter; 0 starts them directly.
  float _appearProgressDelay = 0;
  std::shared_ptr<Engine::IAnimationSequenceController> _rewardAnimationController;
  // Pause between the end of the counting and the reward animation, used on a rank up only.
  float _appearRewardDelay = 0;
  // Appended after the appear part when a load fails or brings no data.
  std::shared_ptr<Engine::IAnimationSequenceController> _actionsAnimationController;

  void DidLoadData(const SeasonRewardTrackRewardViewModelList& weekendLeagueRewardProgressViewModels,
                   const std::vector<Orvex::Content::RewardViewModelPtr>& rewardViewModels, std::int32_t oldPoints,
                   std::int32_t newPoints) override;
  void DidLoadNoData() override;
  void DidFailToLoadData() override;
  // Writes "current/limit", for example "130/200"; called once for the starting text and then by
  // the counter as it advances.
  void UpdateProgression(std::int32_t current, std::int32_t limit);

  // Tells whether old and new points lie on different steps; false until data have loaded.
  bool isRankUp() const noexcept { return _isRankUp; }
  const Engine::Sequence& sequence() const noexcept { return _sequence; }

 protected:
  void Awake() override;

 private:
  // Relies on the fields below being set, so it is called last in DidLoadData.
  void Play();
  void PlayFailure();
  Engine::Sequence AppearPart();

  // The step holding the new points, null before the first successful load; its maxProgress is the
  // counter's limit.
  SeasonRewardTrackRewardViewModelPtr _currentTrackRewardViewModel;
  std::int32_t _newPointsValue = 0;
  std::int32_t _oldPointsValue = 0;
  bool _isRankUp = false;
  // The sequence last started. It is kept so that the next Play or PlayFailure can end it before
  // building another.
  Engine::Sequence _sequence;
};

// Joins the overlay's lifetime to the presenter: loads on appearing and passes continue on. It
// takes no part in the animation.
class WeekendLeagueProgressionOverlayViewController final
    : public Orvex::Presentation::BaseOverlayViewController<WeekendLeagueProgressionOverlayView, IWeekendLeagueProgressionOverlayView,
                                                           IWeekendLeagueProgressionOverlayPresenter> {
 public:
  void ViewDidAppear(bool animated) override;
  void AddListeners() override;
  void RemoveListeners() override;
  void HandleOnContinueButtonClicked();

 private:
  // 0 means no handler is registered; RemoveListeners checks for it and sets it back.
  Engine::Event<>::Token _continueToken = 0;
};

}  // namespace VNT::Modes
