/*
 * Sets out the two-way contract between the training slot screen and its presenter, and the state
 * the presenter keeps behind it. A load hands the view a shared slot list; after that both sides
 * speak in slot numbers. Reducing and claiming each take a round trip: the request leads to a view
 * call that starts an animation, the animation's steps come back as synchronous presenter calls,
 * and its end comes back as a reload or a finish call. Requests, ticks and messages share the slot
 * models and the reload pairs.
 */
#pragma once
// The training centre: its view, its presenter and the explanation screen's presenter.
//
// The presenter loads the franchise's sessions, Training timers and owned players into numbered
// slots, starts a training in an empty slot, speeds one up with currency or a rewarded video,
// claims a finished one and hands the result to the view, reloads a slot when its timer runs out,
// and keeps every slot's state. Each (slot, end) pair reloads once. Requests of different slots may
// overlap; each completion finds its slot again by number. Only the states keep the view from a
// second request on one slot. After Unbind completions still update the slots but reach no view.
// A new one for every screen; ticks in mode `Always`. Main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "engine/base/Event.h"
#include "framework/content/settings/SettingIdentifier.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "framework/presentation/presenters/IPresenter.h"
#include "framework/presentation/presenters/Presenter.h"
#include "framework/presentation/presenters/TimestampTickPresenter.h"
#include "framework/ui/contracts/IView.h"
#include "game/content/GameContentActions.h"
#include "game/players/logic/PlayerGetAllActions.h"
#include "game/training/logic/PlayerTrainingActions.h"
#include "game/training/logic/PlayerTrainingMessages.h"
#include "game/training/presentation/PlayerTrainingCenterSlots.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Training {

// The route context keys of the player-select screen.
struct PlayerTrainingPlayerSelectKeys {
  static constexpr const char* kSlot = "slot";                        // int32
  static constexpr const char* kExcludedPlayers = "excludedPlayers";  // std::vector<int64_t>
  // The reply travels as a callable in the route context, which is why the player-select view
  // interface can stay empty.
  static constexpr const char* kCompletion = "completion";            // PlayerTrainingSelectionCompletion
};
// The chosen player and training-type id.
using PlayerTrainingSelectionCompletion = std::function<void(const Players::UserPlayerViewModelPtr&, std::int64_t)>;

// The player-select screen, as far as the training centre routes to it.
class IPlayerTrainingPlayerSelectView : public virtual Orvex::Presentation::IView {};

// The calls return nothing; the view answers later, by way of the screen, with presenter calls.
// Slots are named by number, so a view must look an item up and not index the list with it.
class IPlayerTrainingCenterView : public virtual Orvex::Presentation::IView {
 public:
  virtual void ReloadSlots(const std::vector<std::int32_t>& slot) = 0;
  // `models` is the presenter's own list: a slot it replaces later is what the view then reloads.
  virtual void DidLoadData(const std::shared_ptr<PlayerTrainingCenterSlotList>& models, float averageRosterStrength,
                           float averageRosterFocus) = 0;
  // Sends the same two averages as DidLoadData but no slots. Being a separate call, it lets the
  // view animate the change, which it does not do on the first fill.
  virtual void DidUpdateUserStrength(float averageRosterStrength, float averageRosterFocus) = 0;
  // Starts the countdown animation towards the new end. Its steps return through
  // ReduceTrainingSessionTimestamp and its completion through ReloadSlotAsync, so a view that
  // drops this call also drops that reload.
  virtual void DidReduceTrainingSession(std::int32_t slot, std::int64_t endTimestamp, std::int64_t reduceAmount) = 0;
  // Starts the focus animation for a claimed training. Its steps return through ApplyFocusGain,
  // and DidFinishClaimAsync is called only once the animation reports that it has completed.
  virtual void DidStartClaim(std::int32_t slot, const PlayerTrainingResultViewModelPtr& resultViewModel) = 0;
};

// The asynchronous calls take their view models by value, so an implementation can hold its own
// reference while a request is pending, even if the list has replaced the model meanwhile.
class IPlayerTrainingCenterPresenter : public virtual Orvex::Presentation::IPresenter<IPlayerTrainingCenterView> {
 public:
  virtual Engine::Task<void> LoadDataAsync(Orvex::Content::SettingIdentifier slotAmountSetting) = 0;
  virtual Engine::Task<void> ReloadSlotAsync(std::int32_t slot) = 0;
  // The player and training id are what PlayerTrainingSelectionCompletion delivers. That callback
  // carries no slot, so whoever builds it has to capture the slot the selection was opened for.
  virtual Engine::Task<void> StartTrainingSessionAsync(Players::UserPlayerViewModelPtr userPlayer, std::int64_t trainingId,
                                                       std::int32_t slot) = 0;
  virtual Engine::Task<void> InstantTrainingSessionAsync(PlayerTrainingSessionViewModelPtr trainingSession, std::int32_t slot,
                                                         Orvex::Economy::ProductViewModelPtr product, std::int64_t priceId) = 0;
  virtual Engine::Task<void> ReduceTrainingSessionAsync(PlayerTrainingSessionViewModelPtr trainingSession, std::int32_t slot,
                                                        Orvex::Economy::ProductViewModelPtr product, std::int64_t priceId) = 0;
  virtual Engine::Task<void> ClaimTrainingSessionAsync(PlayerTrainingSessionViewModelPtr trainingSession, std::int32_t slot) = 0;
  virtual Engine::Task<void> DidFinishClaimAsync(std::int32_t slot) = 0;
  // Takes an absolute end, not the amount removed. An end of 5000 reduced by 600 could arrive as
  // 4800, 4600 and 4400, and a skipped step loses nothing once a later one arrives.
  virtual void ReduceTrainingSessionTimestamp(std::int32_t slot, std::int64_t endTimestamp) = 0;
  virtual void ApplyFocusGain(std::int32_t slot, std::int32_t focusGain, std::int64_t fitness) = 0;
  virtual Engine::Task<void> OpenPlayerSelectAsync(std::int32_t slot) = 0;
};

// Ticks, messages and requests all work on one slot list, so whichever changes an end or a state
// has to leave the next reload pair matching the models. A deletion message can arrive while a
// request is pending, so a slot's session must not be assumed to last across a wait.
class PlayerTrainingCenterPresenter final : public Orvex::Presentation::TimestampTickPresenter<IPlayerTrainingCenterView>,
                                            public IPlayerTrainingCenterPresenter,
                                            public Orvex::Core::ISubscriber<PlayerTrainingDeletedMessage> {
  using Base = Orvex::Presentation::TimestampTickPresenter<IPlayerTrainingCenterView>;
  using State = PlayerTrainingCenterSlotViewModel::State;

 public:
  // Holds the thirteen services that follow the first three constructor arguments. The message
  // bus, ticker and server clock are left out, and no other field declared in this class keeps
  // them.
  struct Collaborators {
    std::shared_ptr<Account::IFranchise> franchise;
    std::shared_ptr<Players::IUserPlayerGetAllAction> userPlayerGetAll;
    std::shared_ptr<IPlayerTrainingSessionGetAllAction> sessionGetAll;
    std::shared_ptr<ITimerGetByTypeAction> timerGetByType;
    std::shared_ptr<Orvex::Content::IBasePlayerTrainingGetAllAction> trainingGetAll;
    std::shared_ptr<IPlayerTrainingSessionStartAction> start;
    std::shared_ptr<IPlayerTrainingSessionBoostAction> boost;
    std::shared_ptr<IPlayerTrainingSessionReduceAction> reduce;
    std::shared_ptr<IPlayerTrainingSessionClaimAction> claim;
    std::shared_ptr<IPlayerTrainingCenterSlotViewModelMapper> slotMapper;
    std::shared_ptr<Players::IUserPlayerViewModelMapper> userPlayerMapper;
    std::shared_ptr<IPlayerTrainingResultViewModelMapper> resultMapper;
    std::shared_ptr<Account::IUserStrength> userStrength;
  };
  using Dependencies =
      Orvex::Core::Deps<Orvex::Core::IMessageBus, Orvex::Core::ITimestampTicker, Orvex::Core::IServerDateTime, Account::IFranchise,
                        Players::IUserPlayerGetAllAction, IPlayerTrainingSessionGetAllAction, ITimerGetByTypeAction,
                        Orvex::Content::IBasePlayerTrainingGetAllAction, IPlayerTrainingSessionStartAction, IPlayerTrainingSessionBoostAction,
                        IPlayerTrainingSessionReduceAction, IPlayerTrainingSessionClaimAction, IPlayerTrainingCenterSlotViewModelMapper,
                        Players::IUserPlayerViewModelMapper, IPlayerTrainingResultViewModelMapper, Account::IUserStrength>;

  // Sixteen arguments in the order of the Dependencies alias. Adding a service means changing the
  // alias, this list and Collaborators together.
  PlayerTrainingCenterPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<Orvex::Core::ITimestampTicker> ticker,
                                std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime, std::shared_ptr<Account::IFranchise> franchise,
                                std::shared_ptr<Players::IUserPlayerGetAllAction> userPlayerGetAll,
                                std::shared_ptr<IPlayerTrainingSessionGetAllAction> sessionGetAll,
                                std::shared_ptr<ITimerGetByTypeAction> timerGetByType,
                                std::shared_ptr<Orvex::Content::IBasePlayerTrainingGetAllAction> trainingGetAll,
                                std::shared_ptr<IPlayerTrainingSessionStartAction> start, std::shared_ptr<IPlayerTrainingSessionBoostAction> boost,
                                std::shared_ptr<IPlayerTrainingSessionReduceAction> reduce, std::shared_ptr<IPlayerTrainingSessionClaimAction> claim,
                                std::shared_ptr<IPlayerTrainingCenterSlotViewModelMapper> slotMapper,
                                std::shared_ptr<Players::IUserPlayerViewModelMapper> userPlayerMapper,
                                std::shared_ptr<IPlayerTrainingResultViewModelMapper> resultMapper,
                                std::shared_ptr<Account::IUserStrength> userStrength);

  ~PlayerTrainingCenterPresenter() override;

  void Bind(std::shared_ptr<IPlayerTrainingCenterView> view) override;
  void Unbind() override;

  Engine::Task<void> LoadDataAsync(Orvex::Content::SettingIdentifier slotAmountSetting) override;
  Engine::Task<void> ReloadSlotAsync(std::int32_t slot) override;
  Engine::Task<void> StartTrainingSessionAsync(Players::UserPlayerViewModelPtr userPlayer, std::int64_t trainingId, std::int32_t slot) override;
  Engine::Task<void> InstantTrainingSessionAsync(PlayerTrainingSessionViewModelPtr trainingSession, std::int32_t slot,
                                                 Orvex::Economy::ProductViewModelPtr product, std::int64_t priceId) override;
  Engine::Task<void> ReduceTrainingSessionAsync(PlayerTrainingSessionViewModelPtr trainingSession, std::int32_t slot,
                                                Orvex::Economy::ProductViewModelPtr product, std::int64_t priceId) override;
  Engine::Task<void> ClaimTrainingSessionAsync(PlayerTrainingSessionViewModelPtr trainingSession, std::int32_t slot) override;
  Engine::Task<void> DidFinishClaimAsync(std::int32_t slot) override;
  void ReduceTrainingSessionTimestamp(std::int32_t slot, std::int64_t endTimestamp) override;
  void ApplyFocusGain(std::int32_t slot, std::int32_t focusGain, std::int64_t fitness) override;
  Engine::Task<void> OpenPlayerSelectAsync(std::int32_t slot) override;

  void OnMessage(const PlayerTrainingDeletedMessage& message) override;

  // Dereferences without a check and relies on the list existing from construction on, so the
  // pointer must not be reset to null. The reference keeps nothing alive; do not store it across a
  // load.
  const PlayerTrainingCenterSlotList& models() const noexcept { return *_models; }
  // (slot, end timestamp): the running slot that ends first, and the last pair a tick reloaded.
  std::pair<std::int32_t, std::int64_t> nextSlotReload() const noexcept { return _nextSlotReload; }

 protected:
  void HandleOnTick(std::int64_t timestamp) override;

 private:
  // Stands for "nothing to reload". The largest possible end is one no real timestamp reaches, and
  // any running slot's end compares below it. Test the end to recognise it, not the 0 in the slot
  // half.
  static constexpr std::pair<std::int32_t, std::int64_t> kNoReload{0, INT64_MAX};

  // Searches by slot number. Use it again after every wait: ReplaceSlot may have put another model
  // in the list, and a change to the old one would not show in the view.
  PlayerTrainingCenterSlotViewModelPtr FindSlot(std::int32_t slot) const;
  std::int64_t AvailableSlots() const;
  std::int64_t FranchiseId() const;
  // The screen acts on taps only for Available and Claimable slots, so a slot left in a busy state
  // after a failed request would stop responding to taps.
  void SetStateBySlots(State state, const std::vector<std::int32_t>& slots);
  // Needed after every change to an end or a state, or ticks go on watching an outdated pair. With
  // slot 1 ending at 500 and slot 2 at 300, the pair becomes (2, 300).
  void SetNextSlotReloadTimestamp();
  // Changes the entry inside the shared list, so the view's data source sees the new model, but
  // the cell shows it only after ReloadSlots.
  void ReplaceSlot(std::int32_t slot, PlayerTrainingCenterSlotViewModelPtr model);
  // Takes the request by reference and does not own it. The caller's task has to outlive this one,
  // so keep it in a local or await both in the same expression; starting this detached on a
  // temporary would leave the reference dangling.
  Engine::Task<void> SpeedUpAsync(const Engine::Task<std::int64_t>& request, std::int32_t slot);
  void RemoveStrengthHandler();

  Collaborators _with;
  // The view uses this same list as its data source. Pointing the field at a new list leaves the
  // view on the old one until the next DidLoadData.
  std::shared_ptr<PlayerTrainingCenterSlotList> _models = std::make_shared<PlayerTrainingCenterSlotList>();
  Orvex::Content::SettingIdentifier _trackedSlotAmountSetting;
  std::pair<std::int32_t, std::int64_t> _nextSlotReload = kNoReload;
  // Guards by the pair and not by the slot alone: after (3, 1000) has been reloaded, a new
  // training in slot 3 ending at 2000 is a different pair and still gets its own reload.
  std::pair<std::int32_t, std::int64_t> _previousSlotReload = kNoReload;
  // Empty while no strength handler is registered, which a plain token value could not express
  // without reserving a number.
  std::optional<Engine::Event<>::Token> _strengthToken;
};

class IPlayerTrainingCenterExplanationView : public virtual Orvex::Presentation::IView {};
class IPlayerTrainingCenterExplanationPresenter : public virtual Orvex::Presentation::IPresenter<IPlayerTrainingCenterExplanationView> {};

// The explanation screen's presenter: nothing of its own; the generic explanation screen drives it.
class PlayerTrainingCenterExplanationPresenter final : public Orvex::Presentation::Presenter<IPlayerTrainingCenterExplanationView>,
                                                       public IPlayerTrainingCenterExplanationPresenter {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus>;
  explicit PlayerTrainingCenterExplanationPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus) : Presenter(std::move(messageBus)) {}
  // Forwards so that a call through either base ends in the same generic Presenter code.
  void Bind(std::shared_ptr<IPlayerTrainingCenterExplanationView> view) override { Presenter::Bind(std::move(view)); }
  void Unbind() override { Presenter::Unbind(); }
};

}  // namespace VNT::Training
