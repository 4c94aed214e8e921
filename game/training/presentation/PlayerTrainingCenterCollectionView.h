#pragma once
// The training centre's grid: one cell per slot (slot s at row s − 1 of section 0), its class chosen
// by the slot's state, and the events through which the cells and the slot animations talk to the
// screen. Cells are sized so the viewport holds the desired number of them, never taller than the
// maximum ratio, with the fold inset left free when more slots exist than fit.
//
// The operations that raise an event (StartReduceTrainingSessionTimestamp ... CompleteFocusGain) do
// nothing else. A progress cell raises the view's instant and reduce events through its callbacks,
// so a pooled cell reused for another slot reaches the view's current subscribers only.
// Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/anim/IAnimationSequenceController.h"
#include "engine/anim/Sequence.h"
#include "engine/base/Event.h"
#include "framework/collection-view/views/BaseCollectionViewCell.h"
#include "framework/collection-view/views/OrvexCollectionView.h"
#include "framework/presentation/binding/BaseBindableView.h"
#include "framework/ui/indicators/UIActivityIndicator.h"
#include "framework/ui/tweening/TrailTween.h"
#include "game/training/logic/PlayerFitnessCalculator.h"
#include "game/players/presentation/UserPlayerBindableView.h"
#include "game/shop/presentation/ShopButtons.h"
#include "game/training/presentation/PlayerTrainingCenterSlots.h"
#include "game/training/presentation/PlayerTrainingFocusViews.h"
#include "game/training/presentation/TimerItemBuyButton.h"

namespace VNT::Training {

class PlayerTrainingBindableView : public Orvex::Presentation::BaseBindableView<PlayerTrainingViewModel> {};
class PlayerTrainingSessionBindableView : public Orvex::Presentation::BaseBindableView<PlayerTrainingSessionViewModel> {};
class PlayerTrainingCenterSlotBindableView : public Orvex::Presentation::BaseBindableView<PlayerTrainingCenterSlotViewModel> {};
class PlayerTrainingTrainingSelectBindableView : public Orvex::Presentation::BaseBindableView<PlayerTrainingTrainingSelectViewModel> {};
class PlayerTrainingResultBindableView : public Orvex::Presentation::BaseBindableView<PlayerTrainingResultViewModel> {};

// (session, slot, product, price id): what an instant-finish or video tap hands on.
using TrainingPurchaseHandler =
    std::function<void(PlayerTrainingSessionViewModelPtr, std::int32_t, Orvex::Economy::ProductViewModelPtr, std::int64_t)>;

class BasePlayerTrainingCenterCollectionViewCell
    : public Orvex::CollectionView::BaseCollectionViewCell<PlayerTrainingCenterSlotViewModelPtr> {
 public:
  using State = PlayerTrainingCenterSlotViewModel::State;
  using BaseCollectionViewCell::Configure;
  void Configure(PlayerTrainingCenterSlotViewModelPtr model, Orvex::CollectionView::IndexPath indexPath,
                 bool shouldAnimateAppear) override;

  // ---- Template data ----------------------------------------------------------------------------
  Engine::ComponentRef<PlayerTrainingBindableView> _playerTrainingBindableView;
  Engine::ComponentRef<PlayerTrainingSessionBindableView> _playerTrainingSessionBindableView;
  Engine::ComponentRef<PlayerTrainingCenterSlotBindableView> _playerTrainingCenterSlotBindableView;
  Engine::ComponentRef<Orvex::UI::UIActivityIndicator> _activityIndicator;
  bool _activityIndicatorVisibleAnimated = true;
};

class PlayerTrainingCenterAvailableCollectionViewCell : public BasePlayerTrainingCenterCollectionViewCell {};

class BasePlayerTrainingCenterPlayerCardCollectionViewCell : public BasePlayerTrainingCenterCollectionViewCell {
 public:
  using BasePlayerTrainingCenterCollectionViewCell::Configure;
  void Configure(PlayerTrainingCenterSlotViewModelPtr model, Orvex::CollectionView::IndexPath indexPath,
                 bool shouldAnimateAppear) override;

  Engine::ComponentRef<Players::UserPlayerBindableView> userPlayerBindableView;
};

class PlayerTrainingCenterClaimCollectionViewCell : public BasePlayerTrainingCenterPlayerCardCollectionViewCell {};

class PlayerTrainingCenterProgressCollectionViewCell : public BasePlayerTrainingCenterPlayerCardCollectionViewCell {
 public:
  using BasePlayerTrainingCenterPlayerCardCollectionViewCell::Configure;
  void Configure(PlayerTrainingCenterSlotViewModelPtr model, Orvex::CollectionView::IndexPath indexPath,
                 bool shouldAnimateAppear) override;
  // A progress cell does not dip when touched.
  void Press() override {}

  // Busy: indicator shown, title hidden; idle the other way round.
  void SetButtonsBusy(bool busy);
  // Binds the session view again (its timer text and bar follow a lowered end).
  void UpdatePlayerTrainingSession();

  const PlayerTrainingCenterSlotViewModelPtr& model() const noexcept { return _model; }
  void HandleInstantTraining();
  void HandleReduceTraining();
  // Counts `endTimestamp` down by max(0, reduction) over the reduce duration, calling `step` with each
  // lowered end; the buttons are busy from its start until its end, then `completion`. Linked to
  // the cell.
  Engine::Sequence GenerateReduceTimer(std::int64_t endTimestamp, std::int64_t reduction, std::function<void(std::int64_t)> step,
                                       std::function<void()> completion);

  TrainingPurchaseHandler onInstantTraining;
  TrainingPurchaseHandler onReduceTraining;

  // ---- Template data ----------------------------------------------------------------------------
  Engine::ComponentRef<TimerItemBuyButton> _instantTrainingButton;
  Engine::ComponentRef<Shop::BaseVideoButton> _reduceTrainingButton;
  float _timerReduceAnimationDuration = 1.5f;
  Engine::Ease _timerReduceAnimationEase = Engine::Ease::Linear;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::Event<>::Token _reduceClickToken = 0;
};

// Plays a claimed session's result: the focus counts up and the fitness-replenished moment moves
// out by the training's cost while the staged bar fills, the boost of the result's quality plays,
// then (for a roster player) one focus sprite flies per stage reached, each later one allowed a
// longer random start delay. A player already at focus 100 plays nothing. Linked to the cell.
class PlayerTrainingCenterResultCollectionViewCell : public PlayerTrainingCenterClaimCollectionViewCell {
 public:
  using FocusStep = std::function<void(std::int32_t, std::int64_t)>;
  using Trail = std::shared_ptr<Orvex::UI::TrailTween>;

  using BasePlayerTrainingCenterPlayerCardCollectionViewCell::Configure;
  void Configure(PlayerTrainingCenterSlotViewModelPtr model, Orvex::CollectionView::IndexPath indexPath,
                 bool shouldAnimateAppear) override;

  // Bind the result view and the following player card again from the slot's model. The count
  // writes only the player's focus and fitness-replenished moment, so a step that changes neither
  // the focus nor the fitness the calculator gives leaves the card as it was bound, and one that
  // changes one of them reaches only the card's bindings that read it (a configure, a new result
  // or another player binds the whole card again).
  void UpdateTrainingResult();
  void UpdatePlayer();
  // The result sequence; `step` gets (focus, fitness-replenished timestamp) on every update of the
  // count, `completion` runs after the last sprite arrived (at once without trail).
  Engine::Sequence GenerateFocusGainAnimation(std::int32_t focusGain, Trail trail, FocusStep step, std::function<void()> completion);
  Engine::Sequence GenerateBoostIntroSequence();
  void OnFocusGainAnimationCompleted(std::int32_t startingFocus, Trail trail, std::function<void()> completion);
  void PlayFocusTrail(std::int32_t startingFocus, Engine::Vector2 startPoint, Trail trail, std::function<void()> completion);
  void PlayFocusTrailRecursive(std::size_t count, Trail trail, std::shared_ptr<std::vector<SpritePtr>> sprites,
                               Engine::Vector2 startPoint, std::function<void()> completion);

  // ---- Template data ----------------------------------------------------------------------------
  Engine::ComponentRef<Players::UserPlayerBindableView> updateableUserPlayerBindableView;
  Engine::ComponentRef<PlayerTrainingResultBindableView> _playerResultBindableView;
  Engine::ComponentRef<PlayerTrainingStagedProgressBarView> _playerTrainingStagedProgressBarView;
  std::shared_ptr<PlayerTrainingConeVisualDefinitionCollection> _playerTrainingConeVisualDefinitionCollection;
  std::shared_ptr<IPlayerFitnessCalculator> _fitnessCalculator;
  std::shared_ptr<Engine::IAnimationSequenceController> _focusGainIntroAnimation;
  std::shared_ptr<Engine::IAnimationSequenceController> _focusGainOutroBoostIntroAnimation;
  std::shared_ptr<Engine::IAnimationSequenceController> _superBoostAnimation;
  std::shared_ptr<Engine::IAnimationSequenceController> _BoostOutroAnimation;
  float _focusGainDuration = 2.0f;
  Engine::Ease _focusGainEase = Engine::Ease::Linear;
  float _focusGainDelay = 0.2f;
  float _trailDelay = 0.25f;
  Engine::ComponentRef<Engine::RectTransform> _focusTrailTweenOrigin;

 private:
  // What the following card was last bound with: the player (weakly: a freed one's address may come
  // back), its focus and the fitness shown for its replenished moment.
  struct BoundPlayer {
    std::weak_ptr<Players::UserPlayerViewModel> player;
    std::int32_t focus = 0;
    std::int64_t fitness = 0;
  };
  std::optional<BoundPlayer> _boundPlayer;
};

class PlayerTrainingCenterCollectionView
    : public Orvex::CollectionView::OrvexCollectionView<std::int32_t, PlayerTrainingCenterSlotViewModelPtr> {
 public:
  // The layout values the item size reads.
  struct SizeInputs {
    float insetWidth = 0;
    float itemSpacing = 0;
    std::int32_t elementsPerRow = 0;
    std::int32_t desiredVisibleCells = 0;
    std::size_t slotCount = 0;
    float foldInset = 0;
    float verticalInsets = 0;  // content and section insets, top and bottom
    float viewportHeight = 0;
    float maxAspectRatio = 0;
  };
  // Designer values of 0 (per row, cells wanted, width) give a zero size.
  static Engine::Vector2 CalculateItemSize(const SizeInputs& inputs);
  static Orvex::CollectionView::IndexPath GetIndexPathForSlot(std::int32_t slot);

  // For each slot in order: onWillReloadSlot, then that row reloaded; a slot without a model ends
  // the call there.
  void ReloadItemBySlot(const std::vector<std::int32_t>& slots);

  void StartReduceTrainingSessionTimestamp(std::int32_t slot, std::int64_t endTimestamp, std::int64_t reduceAmount);
  void UpdateReduceTrainingSession(std::int32_t slot, std::int64_t newEndTimestamp);
  void CompleteReduceTrainingSession(std::int32_t slot);
  void StartFocusGain(std::int32_t slot, PlayerTrainingResultViewModelPtr trainingResult,
                      std::shared_ptr<Orvex::UI::TrailTween> focusGainTrailTween);
  void UpdateFocus(std::int32_t slot, std::int32_t focus, std::int64_t fitness);
  void CompleteFocusGain(std::int32_t slot);

  Engine::Event<PlayerTrainingSessionViewModelPtr, std::int32_t, Orvex::Economy::ProductViewModelPtr, std::int64_t> onInstantTraining;
  Engine::Event<PlayerTrainingSessionViewModelPtr, std::int32_t, Orvex::Economy::ProductViewModelPtr, std::int64_t> onReduceTraining;
  Engine::Event<std::int32_t, std::int64_t, std::int64_t> onStartReduceTrainingSessionTimestamp;
  Engine::Event<std::int32_t, std::int64_t> onUpdateReduceTrainingSessionTimestamp;
  Engine::Event<std::int32_t> onReduceTrainingSessionTimestampCompleted;
  Engine::Event<std::int32_t, PlayerTrainingResultViewModelPtr, std::shared_ptr<Orvex::UI::TrailTween>> onTrainingResult;
  Engine::Event<std::int32_t, std::int32_t, std::int64_t> onUpdateFocusGain;
  Engine::Event<std::int32_t> onFocusGainCompleted;
  Engine::Event<std::int32_t> onWillReloadSlot;

  // ---- Template data ----------------------------------------------------------------------------
  std::int32_t _desiredAmountOfVisibleCells = 0;
  float _maxAspectRatio = 0;
  float _foldInset = 0;

  std::shared_ptr<Cell> GetCellForIndexPath(const Orvex::CollectionView::IndexPath& indexPath) override;
  Engine::Vector2 SizeForItemAtIndexPath(const Orvex::CollectionView::IndexPath& indexPath) override;
};

}  // namespace VNT::Training
