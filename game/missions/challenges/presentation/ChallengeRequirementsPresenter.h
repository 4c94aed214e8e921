#pragma once
// The requirements overlay's presenter. It computes nothing: the validation action publishes every
// result, and the overlay shows whichever was published last (from the solve screen or a preview in
// the picker alike; the message names no challenge).
//
//   LoadDataAsync   the model kept; its squad validated (the published result reaches the view
//                   first); then an empty result: DidLoadNoData, else DidLoadData(model) and
//                   DidValidateData(result); failure: DidFailToLoadData
//   UserChallengeValidationMessage         DidValidateData(result) while bound
//   UserChallengeProgressRemoveAllMessage  the kept model's progress emptied, then the load again
// Main thread.
#include <memory>

#include "framework/core/bus/IMessageBus.h"
#include "framework/presentation/presenters/Presenter.h"
#include "framework/ui/contracts/IView.h"
#include "game/missions/challenges/logic/ChallengeMessages.h"
#include "game/missions/challenges/logic/ChallengeValidation.h"
#include "game/missions/challenges/presentation/UserChallengeViewModel.h"

namespace VNT::Missions {

class IChallengeRequirementsView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadData(UserChallengeViewModelPtr model) = 0;
  virtual void DidValidateData(const ChallengeValidationResult& validationResult) = 0;
};

class IChallengeRequirementsPresenter : public virtual Orvex::Presentation::IPresenter<IChallengeRequirementsView> {
 public:
  virtual Engine::Task<void> LoadDataAsync(UserChallengeViewModelPtr model) = 0;
};

class ChallengeRequirementsPresenter final : public Orvex::Presentation::Presenter<IChallengeRequirementsView>,
                                             public IChallengeRequirementsPresenter,
                                             public Orvex::Core::ISubscriber<UserChallengeValidationMessage>,
                                             public Orvex::Core::ISubscriber<UserChallengeProgressRemoveAllMessage> {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus, IChallengeValidateAction>;
  ChallengeRequirementsPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                                 std::shared_ptr<IChallengeValidateAction> challengeValidationAction)
      : Presenter(std::move(messageBus)), _challengeValidationAction(std::move(challengeValidationAction)) {}

  Engine::Task<void> LoadDataAsync(UserChallengeViewModelPtr model) override;
  void OnMessage(const UserChallengeValidationMessage& message) override;
  void OnMessage(const UserChallengeProgressRemoveAllMessage& message) override;

 private:
  std::shared_ptr<IChallengeValidateAction> _challengeValidationAction;
  UserChallengeViewModelPtr _model;
};

// Whether a judgement is the empty one (every field at its default).
bool IsEmptyValidation(const ChallengeValidationResult& result) noexcept;

}  // namespace VNT::Missions
