/*
 * Validates a challenge's squad on request and passes judgements on to the bound view, whether
 * they come from its own load or from a message. The kept model links the two routes: a remove-all
 * message empties it and loads it again.
 */
#include "game/missions/challenges/presentation/ChallengeRequirementsPresenter.h"

namespace VNT::Missions {

// One filled field is enough to make a result count: zero entities with a single rule entry is not
// empty.
bool IsEmptyValidation(const ChallengeValidationResult& result) noexcept {
  return result.entityCount == 0 && !result.isEntityCountValid && result.areArithmeticRulesValid.empty() &&
         result.areGroupRulesValid.empty();
}

Engine::Task<void> ChallengeRequirementsPresenter::LoadDataAsync(UserChallengeViewModelPtr model) {
  auto keep = Self();
  _model = std::move(model);
  ChallengeValidateInput input;
  if (_model) {
    input.challengeId = _model->challenge ? _model->challenge->id : 0;
    input.entities = _model->GetSelectedUserEntityReferences();
  }
  auto validating = _challengeValidationAction->ProcessAsync(std::move(input));
  // Holds the model this validation was made for, as a later load may replace _model while this
  // one waits.
  auto shown = _model;
  auto onValidated = [this, shown](const ChallengeValidationResult& result) {
    auto view = _view();
    if (!view) return;
    if (IsEmptyValidation(result)) {
      view->DidLoadNoData();
      return;
    }
    view->DidLoadData(shown);
    view->DidValidateData(result);
  };
  auto onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToLoadData();
  };
  co_await ExecuteAsync(validating, onValidated, onFailed);
}

void ChallengeRequirementsPresenter::OnMessage(const UserChallengeValidationMessage& message) {
  if (auto view = _view()) view->DidValidateData(message.validationResult);
}

void ChallengeRequirementsPresenter::OnMessage(const UserChallengeProgressRemoveAllMessage&) {
  if (!_model) return;
  // Emptied before the load, because the load builds its validation input from this model.
  _model->progress = {};
  LoadDataAsync(_model).Forget();
}

}  // namespace VNT::Missions
