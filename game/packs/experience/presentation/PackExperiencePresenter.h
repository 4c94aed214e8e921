#pragma once
// The pack experience's presenter: opens the granted pack on the server (or takes a granted player
// as it is), loads the drawn players and hands them to the reveal and assign steps by message, then
// sequences the steps through SetState, the only way the state changes.
//
// LoadDataAsync(reference)
//   none, no entity, or a type other than 1 (pack) and 3 (player)   Close
//   type 1   IUserPackOpenAction (current franchise id, reference id) through the task policy; a
//            failure (after its toast) logs "PackExperiencePresenter - Failed to open UserPack with
//            entityId: {id}" on UI, closes and goes on with no references; a failure of unknown
//            outcome (the answer lost) first reads the balances, owned cards and owned packs
//            again (IPackOpenReadAgain), so the client shows what the server holds
//   type 3   the reference alone
//   then     the owned players with their cards (a failure closes); the cards of the granted
//            entity ids mapped with the collection by position; per reference the first view
//            model of its entity id, sorted by primary rating (highest first, none last, ties in
//            order); none at all: "... Contains no
//            valid UserPlayerViewModel" and Close; every reference mapped, one none: "... A
//            UserEntityReferenceViewModel is null" and Close; else PackExperienceEntitiesReceivedMessage.
//            The state stays Loading.
// SetState(state)   forward only; the view is told; Completed closes and is never announced, any
//                   other state is announced with PackExperienceStateUpdateMessage
// SkipState()       RevealStarted → RevealCompleted, AssignWillAppear → AssignDidAppear, else nothing
// Close             routing request: remove IPackExperienceView, animated, no completion
//
// Change requests reach it only while bound (Presenter subscribes it on Bind). Delivery is
// synchronous, so a request can run nested inside the announcement of the state before it.
// Main thread.
#include <memory>

#include "engine/async/Task.h"
#include "framework/content/entities/EntityReference.h"
#include "framework/content/packs/PackActions.h"
#include "framework/content/presentation/entities/EntityViewModelMappers.h"
#include "framework/presentation/presenters/Presenter.h"
#include "framework/ui/contracts/IView.h"
#include "game/packs/experience/logic/PackOpenReadAgain.h"
#include "game/packs/experience/presentation/PackExperienceState.h"
#include "game/players/logic/PlayerGetAllActions.h"
#include "game/players/presentation/UserPlayerViewModelMapper.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Packs {

class IPackExperienceView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidChangeState(PackExperienceState state) = 0;
};

class IPackExperiencePresenter : public virtual Orvex::Presentation::IPresenter<IPackExperienceView> {
 public:
  virtual Engine::Task<void> LoadDataAsync(Orvex::Content::UserEntityReferencePtr userEntityReference) = 0;
  virtual void SkipState() = 0;
};

class PackExperiencePresenter final : public Orvex::Presentation::Presenter<IPackExperienceView>,
                                      public IPackExperiencePresenter,
                                      public Orvex::Core::ISubscriber<PackExperienceStateChangeMessage> {
 public:
  using Dependencies =
      Orvex::Core::Deps<Orvex::Core::IMessageBus, Orvex::Content::IUserPackOpenAction, Players::IUserPlayerGetAllWithContentAction,
                        Players::IUserPlayerViewModelMapper, Orvex::Content::IUserEntityReferenceViewModelMapper, Account::IFranchise,
                        IPackOpenReadAgain>;
  PackExperiencePresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                          std::shared_ptr<Orvex::Content::IUserPackOpenAction> userPackOpenAction,
                          std::shared_ptr<Players::IUserPlayerGetAllWithContentAction> userPlayerGetAllWithContentAction,
                          std::shared_ptr<Players::IUserPlayerViewModelMapper> userPlayerViewModelMapper,
                          std::shared_ptr<Orvex::Content::IUserEntityReferenceViewModelMapper> userEntityReferenceViewModelMapper,
                          std::shared_ptr<Account::IFranchise> franchise, std::shared_ptr<IPackOpenReadAgain> readAgain);

  void Bind(std::shared_ptr<IPackExperienceView> view) override { Presenter::Bind(std::move(view)); }
  void Unbind() override { Presenter::Unbind(); }

  Engine::Task<void> LoadDataAsync(Orvex::Content::UserEntityReferencePtr userEntityReference) override;
  void SkipState() override;
  void OnMessage(const PackExperienceStateChangeMessage& message) override { SetState(message.requestedState); }

  PackExperienceState currentState() const noexcept { return _currentState; }

 private:
  Engine::Task<Orvex::Content::UserEntityReferenceList> OpenPackAsync(Orvex::Content::UserEntityReferencePtr reference);
  Engine::Task<void> LoadPlayersAsync(Orvex::Content::UserEntityReferenceList references);
  void SetState(PackExperienceState state);
  void Close();

  std::shared_ptr<Orvex::Content::IUserPackOpenAction> _userPackOpenAction;
  std::shared_ptr<Players::IUserPlayerGetAllWithContentAction> _userPlayerGetAllWithContentAction;
  std::shared_ptr<Players::IUserPlayerViewModelMapper> _userPlayerViewModelMapper;
  std::shared_ptr<Orvex::Content::IUserEntityReferenceViewModelMapper> _userEntityReferenceViewModelMapper;
  std::shared_ptr<Account::IFranchise> _franchise;
  std::shared_ptr<IPackOpenReadAgain> _readAgain;
  PackExperienceState _currentState = PackExperienceState::Loading;
};

}  // namespace VNT::Packs
