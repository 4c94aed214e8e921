#pragma once
// The presenter bases of the season modes' screens and tiles.
//
// BaseSeasonPresenter<TView>: follows the franchise's season of one mode. Binding fixes the mode
// and starts ticking, which evaluates at once (NoSeason before anything is loaded). Every tick,
// every load and a SeasonJoinedMessage of the mode evaluate the state from the stored season view
// model on the server clock's now (the tick's own second is not used); a change calls
// StateChangedTo (its task not awaited: a failure goes to the error log) and, when the state is
// still PostSeason after it, publishes SeasonEndedMessage once. A SeasonUpdatedMessage of the mode
// replaces the season view model and calls OnSeasonUpdated; the state follows at the next tick. A
// SeasonClaimedMessage of the mode awaits OnSeasonClaimedAsync (by default a reload through the
// shared task policy). Unbinding is the framework's; the state is kept.
//
// ModePresenter<TView>: follows the current user (OnUserUpdated on each update, not at binding)
// and the tier (OnTierChanged) from Bind to Unbind; never ticks by itself.
// ModeSeasonPresenter<TView>: also keeps the mode's season of UserSeasons (trackedSeason) and
// reports its start and end at the tick whose second equals them exactly; a subclass that wants
// those reports enables ticking itself.
//
// Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/async/Task.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/presentation/presenters/TimestampTickPresenter.h"
#include "game/content/presentation/Tiers.h"
#include "game/modes/logic/FixtureActions.h"
#include "game/modes/logic/ModesMessages.h"
#include "game/modes/logic/SeasonActions.h"
#include "game/modes/presentation/SeasonViewModels.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Modes {

struct SeasonData {
  SeasonWithSettings season;
  FixtureList fixtures;
};

namespace internal {
// Reads (settings, season), then the pending fixtures (one after the other), hands the season to
// `loaded` and yields both. The actions' failures pass to the caller.
Engine::Task<SeasonData> LoadSeasonData(std::shared_ptr<ISeasonGetAction> seasonGetAction,
                                        std::shared_ptr<IFixtureGetPendingAction> fixtureGetPendingAction, std::int64_t franchiseId,
                                        MatchMode matchMode, std::function<void(const SeasonWithSettings&)> loaded);
// Lets a state change's task run; its failure is logged.
void RunUnobserved(Engine::Task<void> task);
Engine::Task<void> Discard(Engine::Task<SeasonData> task);
std::int64_t CurrentFranchiseId(const std::shared_ptr<Account::IFranchise>& franchise);
}  // namespace internal

template <class TViewInterface>
class BaseSeasonPresenter : public Orvex::Presentation::TimestampTickPresenter<TViewInterface>,
                            public Orvex::Core::ISubscriber<SeasonJoinedMessage>,
                            public Orvex::Core::ISubscriber<SeasonUpdatedMessage>,
                            public Orvex::Core::ISubscriber<SeasonClaimedMessage> {
  using Base = Orvex::Presentation::TimestampTickPresenter<TViewInterface>;

 public:
  BaseSeasonPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<Orvex::Core::ITimestampTicker> ticker,
                      std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime, std::shared_ptr<Account::IUser> user,
                      std::shared_ptr<Account::IFranchise> franchise, std::shared_ptr<ISeasonGetAction> seasonGetAction,
                      std::shared_ptr<ISeasonViewModelMapper> seasonViewModelMapper,
                      std::shared_ptr<IFixtureGetPendingAction> fixtureGetPendingAction)
      : Base(std::move(messageBus), std::move(ticker), std::move(serverDateTime)),
        _user(std::move(user)),
        _franchise(std::move(franchise)),
        _seasonGetAction(std::move(seasonGetAction)),
        _seasonViewModelMapper(std::move(seasonViewModelMapper)),
        _fixtureGetPendingAction(std::move(fixtureGetPendingAction)) {}

  void Bind(std::shared_ptr<TViewInterface> view) override {
    Base::Bind(std::move(view));
    _matchMode = GetMatchMode();
    this->SetTickingEnabled(true);
  }

  void OnMessage(const SeasonJoinedMessage& message) override {
    if (message.settings && message.settings->matchMode == _matchMode) HandleStateUpdates();
  }
  void OnMessage(const SeasonUpdatedMessage& message) override {
    if (!message.season || message.season->matchMode != _matchMode) return;
    _seasonViewModel = _seasonViewModelMapper->MapSingle(message.settings, message.season);
    OnSeasonUpdated();
  }
  void OnMessage(const SeasonClaimedMessage& message) override {
    if (!message.settings || message.settings->matchMode != _matchMode) return;
    internal::RunUnobserved(OnSeasonClaimedAsync());
  }

  SeasonState seasonState() const noexcept { return _seasonState; }
  const SeasonViewModelPtr& seasonViewModel() const noexcept { return _seasonViewModel; }

 protected:
  void HandleOnTick(std::int64_t /*timestamp*/) override { HandleStateUpdates(); }

  virtual MatchMode GetMatchMode() = 0;
  virtual Engine::Task<void> StateChangedTo(SeasonState state) = 0;
  virtual void OnSeasonUpdated() {}
  virtual Engine::Task<void> OnSeasonClaimedAsync() { return internal::Discard(this->ExecuteAsync(LoadSeasonData())); }

  Engine::Task<SeasonData> LoadSeasonData() {
    auto self = this->Self();
    return internal::LoadSeasonData(_seasonGetAction, _fixtureGetPendingAction, internal::CurrentFranchiseId(_franchise), _matchMode,
                                    [this, self](const SeasonWithSettings& loaded) {
                                      _seasonViewModel = _seasonViewModelMapper->MapSingle(loaded.settings, loaded.season);
                                      HandleStateUpdates();
                                    });
  }

  void HandleStateUpdates() {
    const SeasonState next =
        _seasonViewModel ? _seasonViewModel->GetState(this->_serverDateTime->GetCurrentTimestamp()) : SeasonState::NoSeason;
    RequestStateChangeTo(next);
  }

  std::shared_ptr<Account::IUser> _user;
  std::shared_ptr<Account::IFranchise> _franchise;
  std::shared_ptr<ISeasonGetAction> _seasonGetAction;
  std::shared_ptr<ISeasonViewModelMapper> _seasonViewModelMapper;
  std::shared_ptr<IFixtureGetPendingAction> _fixtureGetPendingAction;
  SeasonViewModelPtr _seasonViewModel;
  MatchMode _matchMode = MatchMode::Unknown;
  SeasonState _seasonState = SeasonState::Unknown;

 private:
  void RequestStateChangeTo(SeasonState state) {
    if (state == _seasonState) return;
    _seasonState = state;
    internal::RunUnobserved(StateChangedTo(state));
    if (_seasonState == SeasonState::PostSeason && _seasonViewModel) {
      SeasonEndedMessage ended;
      ended.matchMode = _seasonViewModel->matchMode;
      this->_messageBus->Publish(ended);
    }
  }
};

template <class TView>
class ModePresenter : public Orvex::Presentation::TimestampTickPresenter<TView> {
  using Base = Orvex::Presentation::TimestampTickPresenter<TView>;

 public:
  ModePresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<Orvex::Core::ITimestampTicker> ticker,
                std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime, std::shared_ptr<Account::IUser> user,
                std::shared_ptr<Account::IFranchise> franchise, std::shared_ptr<Orvex::Content::ITier> userTier)
      : Base(std::move(messageBus), std::move(ticker), std::move(serverDateTime)),
        user(std::move(user)),
        franchise(std::move(franchise)),
        userTier(std::move(userTier)) {}

  void Bind(std::shared_ptr<TView> view) override {
    Base::Bind(std::move(view));
    RemoveHandlers();
    if (user) _userToken = user->onUpdated().Add([this] { OnUserUpdated(user->current()); });
    if (userTier) _tierToken = userTier->onTierChanged().Add([this](std::int32_t from, std::int32_t to) { OnTierChanged(from, to); });
  }
  void Unbind() override {
    Base::Unbind();
    RemoveHandlers();
  }

 protected:
  void HandleOnTick(std::int64_t /*timestamp*/) override {}
  virtual MatchMode matchMode() const = 0;
  virtual void OnUserUpdated(const std::shared_ptr<Account::UserViewModel>& /*user*/) {}
  virtual void OnTierChanged(std::int32_t /*fromTier*/, std::int32_t /*toTier*/) {}

  std::shared_ptr<Account::IUser> user;
  std::shared_ptr<Account::IFranchise> franchise;
  std::shared_ptr<Orvex::Content::ITier> userTier;

 private:
  void RemoveHandlers() {
    if (_userToken && user) user->onUpdated().Remove(*_userToken);
    if (_tierToken && userTier) userTier->onTierChanged().Remove(*_tierToken);
    _userToken.reset();
    _tierToken.reset();
  }
  std::optional<typename Engine::Event<>::Token> _userToken;
  std::optional<typename Engine::Event<std::int32_t, std::int32_t>::Token> _tierToken;
};

template <class TView>
class ModeSeasonPresenter : public ModePresenter<TView>, public IUserSeasonsListener {
  using Base = ModePresenter<TView>;

 public:
  ModeSeasonPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<Orvex::Core::ITimestampTicker> ticker,
                      std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime, std::shared_ptr<Account::IUser> user,
                      std::shared_ptr<Account::IFranchise> franchise, std::shared_ptr<Orvex::Content::ITier> userTier,
                      std::shared_ptr<IUserSeasons> userSeasons)
      : Base(std::move(messageBus), std::move(ticker), std::move(serverDateTime), std::move(user), std::move(franchise),
             std::move(userTier)),
        userSeasons(std::move(userSeasons)) {}

  void Bind(std::shared_ptr<TView> view) override {
    Base::Bind(std::move(view));
    if (auto listener = AsListener()) userSeasons->AddListener(listener, this->matchMode());
    _trackedSeason = userSeasons->GetByMatchMode(this->matchMode());
  }
  void Unbind() override {
    Base::Unbind();
    if (auto listener = AsListener()) userSeasons->RemoveListener(listener, this->matchMode());
  }

  void OnSeasonUpdated(const SeasonViewModelPtr& viewModel) override { _trackedSeason = viewModel; }

 protected:
  void HandleOnTick(std::int64_t timestamp) override {
    if (!_trackedSeason || !_trackedSeason->IsRegistered()) return;
    if (timestamp == _trackedSeason->startTimestamp) OnSeasonStarted(_trackedSeason);
    else if (timestamp == _trackedSeason->endTimestamp) OnSeasonEnded(_trackedSeason);
  }
  virtual void OnSeasonStarted(const SeasonViewModelPtr& /*season*/) {}
  virtual void OnSeasonEnded(const SeasonViewModelPtr& /*season*/) {}

  const SeasonViewModelPtr& trackedSeason() const noexcept { return _trackedSeason; }

  std::shared_ptr<IUserSeasons> userSeasons;

 private:
  std::shared_ptr<IUserSeasonsListener> AsListener() {
    auto self = this->Self();
    if (!self) return nullptr;
    return std::shared_ptr<IUserSeasonsListener>(self, static_cast<IUserSeasonsListener*>(this));
  }
  SeasonViewModelPtr _trackedSeason;
};

}  // namespace VNT::Modes
