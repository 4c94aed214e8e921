#pragma once
// UserStrengthPresenter: the owned players of a franchise, the player's own or another one's, for
// the strength figures view, reloaded when the roster or the line-up changes.
//
//   Bind / Unbind      after the base binding (which subscribes to the bus), follow IUserStrength's
//                      onUpdated; unbinding runs the base unbinding, then drops it
//   LoadDataAsync(f)   remembers f as the tracked franchise; IUserPlayerGetAllByFranchiseAction
//                      with f's id through the task policy: no players DidLoadNoData, else the
//                      players mapped (no content list) to DidLoadData; failure DidFailToLoadData
//   LoadOwnDataAsync   LoadDataAsync(current franchise)
//   reloads            a strength update, UserPlayerSubstitutedMessage or LineupPositionChangedMessage
//                      loads the tracked franchise again, whichever franchise the event concerns
//
// Loads are not serialised: several may run at once and each ends in its own view callback, so the
// last answer wins. A reload before any load has no franchise to load and does nothing. Mended:
// loading none (no current franchise) is a failed load, DidFailToLoadData, instead of reading the
// id of none. The view is called only while bound. Main thread.
#include <cstdint>
#include <memory>

#include "game/players/presentation/stats/IUserStrengthPresenter.h"
#include "startup/account/presentation/AccountSessionVariables.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/presentation/presenters/Presenter.h"
#include "game/playbook/logic/LineupMessages.h"
#include "game/players/logic/UserPlayerActions.h"
#include "game/players/logic/UserPlayerMessages.h"
#include "game/players/presentation/UserPlayerViewModelMapper.h"

namespace VNT::Profile {

using Players::IUserStrengthPresenter;
using Players::IUserStrengthStatsView;

class UserStrengthPresenter final : public Orvex::Presentation::Presenter<IUserStrengthStatsView>,
                                    public IUserStrengthPresenter,
                                    public Orvex::Core::ISubscriber<Players::UserPlayerSubstitutedMessage>,
                                    public Orvex::Core::ISubscriber<Playbook::LineupPositionChangedMessage> {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus, Players::IUserPlayerViewModelMapper,
                                         Players::IUserPlayerGetAllByFranchiseAction, Account::IFranchise,
                                         Account::IUserStrength>;
  UserStrengthPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                        std::shared_ptr<Players::IUserPlayerViewModelMapper> mapper,
                        std::shared_ptr<Players::IUserPlayerGetAllByFranchiseAction> userPlayerGetAllByFranchiseAction,
                        std::shared_ptr<Account::IFranchise> franchise, std::shared_ptr<Account::IUserStrength> userStrength);
  ~UserStrengthPresenter() override;

  void Bind(std::shared_ptr<IUserStrengthStatsView> view) override;
  void Unbind() override;

  Engine::Task<void> LoadDataAsync(std::shared_ptr<Account::FranchiseViewModel> franchise) override;
  Engine::Task<void> LoadOwnDataAsync() override;

  void OnMessage(const Players::UserPlayerSubstitutedMessage& message) override;
  void OnMessage(const Playbook::LineupPositionChangedMessage& message) override;

 private:
  // Loads the tracked franchise again; nothing before the first load.
  void Reload();
  void DropSubscription();

  std::shared_ptr<Players::IUserPlayerViewModelMapper> mapper;
  std::shared_ptr<Players::IUserPlayerGetAllByFranchiseAction> userPlayerGetAllByFranchiseAction;
  std::shared_ptr<Account::IFranchise> franchise;
  std::shared_ptr<Account::IUserStrength> userStrength;
  std::shared_ptr<Account::FranchiseViewModel> trackedFranchise;
  std::uint64_t _strengthSubscription = 0;
};

}  // namespace VNT::Profile
