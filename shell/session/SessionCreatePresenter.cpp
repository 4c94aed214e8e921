/*
 * Takes the names and logo chosen on the create screen and turns them into an account that is
 * ready to play. Each stage runs through ExecuteAsync, whose callbacks store results in the shared
 * user and franchise holders and report to the view. Those holders decide what is still to be
 * made, so a repeated attempt resumes where the last one stopped. Once both are held, the preloads
 * and the logo run, and the view hears of success only after them.
 */
#include "shell/session/SessionCreatePresenter.h"

#include "framework/actions/ValidationException.h"

namespace VNT::Shell {

namespace {
// An exception_ptr cannot be asked for its type, so it is thrown again and sorted by the handlers.
// The pointer must not be null: rethrowing a null one is undefined.
bool IsValidationError(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const Orvex::Actions::ValidationException&) {
    return true;
  } catch (...) {
    return false;
  }
}
}  // namespace

SessionCreatePresenter::SessionCreatePresenter(
    std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<Account::IUser> user,
    std::shared_ptr<Account::IUserViewModelMapper> userViewModelMapper, std::shared_ptr<Account::IFranchise> franchise,
    std::shared_ptr<Account::IFranchiseViewModelMapper> franchiseViewModelMapper,
    std::shared_ptr<Account::IUserCreateAction> userCreateAction,
    std::shared_ptr<Account::IFranchiseCreateAction> franchiseCreateAction,
    std::shared_ptr<Orvex::Content::IVersionGetAction> versionGetAction,
    std::shared_ptr<Orvex::Content::ISegmentationResultGetAction> segmentationResultGetAction,
    std::shared_ptr<Orvex::Content::IUserActiveCollectibleSetByBaseIdAction> userActiveCollectibleSetByBaseIdAction,
    std::shared_ptr<Orvex::Content::IContentPreloadGroup> contentPreloadGroup,
    std::shared_ptr<Account::IUserPreloadGroup> userPreloadGroup,
    std::shared_ptr<Account::IFranchisePreloadGroup> franchisePreloadGroup)
    : BaseSessionPresenter(std::move(messageBus)),
      _user(std::move(user)),
      _userViewModelMapper(std::move(userViewModelMapper)),
      _franchise(std::move(franchise)),
      _franchiseViewModelMapper(std::move(franchiseViewModelMapper)),
      _userCreateAction(std::move(userCreateAction)),
      _franchiseCreateAction(std::move(franchiseCreateAction)),
      _versionGetAction(std::move(versionGetAction)),
      _segmentationResultGetAction(std::move(segmentationResultGetAction)),
      _userActiveCollectibleSetByBaseIdAction(std::move(userActiveCollectibleSetByBaseIdAction)),
      _contentPreloadGroup(std::move(contentPreloadGroup)),
      _userPreloadGroup(std::move(userPreloadGroup)),
      _franchisePreloadGroup(std::move(franchisePreloadGroup)) {}

void SessionCreatePresenter::LoadData() {
  // The view is fetched again at each use in this class, since it may be unbound while a task is
  // awaited.
  auto view = _view();
  if (!view) return;
  if (const auto& user = _user->current()) view->SetUserName(user->name);
  if (const auto& franchise = _franchise->current()) view->SetFranchiseName(franchise->name);
}

Engine::Task<void> SessionCreatePresenter::DidTapCreateAsync(std::string userName, std::string franchiseName,
                                                             std::int32_t styleId) {
  // Stays in the coroutine frame over every await, because the callbacks below use this.
  auto keepAlive = Self();
  const bool userNameValid = co_await ExecuteAsync(_userCreateAction->ValidateAsync(userName), {}, [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToValidateUsernameAsync();
  });
  // The user id is 0 because the user may not exist yet at this point; the real id goes into the
  // second input, built after the user step.
  Account::FranchiseCreateInput franchiseInput{0, franchiseName, styleId};
  const bool franchiseNameValid =
      co_await ExecuteAsync(_franchiseCreateAction->ValidateAsync(franchiseInput), {}, [this](std::exception_ptr) {
        if (auto view = _view()) view->DidFailToValidateFranchiseNameAsync();
      });
  if (!userNameValid || !franchiseNameValid) {
    if (auto view = _view()) view->DidFailToCreateAsync();
    co_return;
  }

  // The callbacks write to this local by reference. That holds because the coroutine stays
  // suspended, with its frame alive, until each ExecuteAsync has ended.
  bool failed = false;
  if (!_user->current()) {
    co_await ExecuteAsync(
        _userCreateAction->ProcessAsync(userName),
        [this, &failed, styleId](const Account::UserPtr& user) {
          // A call that succeeds without a user counts as a failure, or the mapper would be given
          // null.
          if (!user) {
            failed = true;
            return;
          }
          auto viewModel = _userViewModelMapper->MapSingle(user);
          _user->SetCurrent(viewModel);
          // Written to the held user after SetCurrent, so the chosen logo is on it before the
          // later steps run.
          _user->current()->logoId = styleId;
          if (auto view = _view()) view->SetUserName(viewModel->name);
        },
        [this, &failed](std::exception_ptr error) {
          failed = true;
          if (IsValidationError(error))
            if (auto view = _view()) view->DidFailToValidateUsernameAsync();
        });
  }
  // Skipped after a failed user step, since the franchise needs a user id. If the user was made
  // but the franchise was refused, the next tap skips the block above and starts here.
  if (!_franchise->current() && !failed && _user->current()) {
    Account::FranchiseCreateInput input{_user->current()->id, franchiseName, 0};
    co_await ExecuteAsync(
        _franchiseCreateAction->ProcessAsync(input),
        [this, &failed](const Account::FranchisePtr& franchise) {
          if (!franchise) {
            failed = true;
            return;
          }
          auto viewModel = _franchiseViewModelMapper->MapSingle(franchise);
          _franchise->SetCurrent(viewModel);
          if (auto view = _view()) view->SetFranchiseName(viewModel->name);
        },
        [this, &failed](std::exception_ptr error) {
          failed = true;
          if (IsValidationError(error))
            if (auto view = _view()) view->DidFailToValidateFranchiseNameAsync();
        });
  }
  // The holders are tested as well as the flag, because both ids are read just below.
  if (failed || !_user->current() || !_franchise->current()) {
    if (auto view = _view()) view->DidFailToCreateAsync();
    co_return;
  }

  const bool ready = co_await ExecuteAsync(
      PreloadAndSetLogo(_user->current()->id, _franchise->current()->id, styleId), {}, [this](std::exception_ptr) {
        if (auto view = _view()) view->DidFailToCreateAsync();
      });
  // The error callback has already told the view, so nothing more is reported here.
  if (!ready) co_return;
  if (auto view = _view()) view->DidCreateAsync();
}

// Runs strictly in order: an exception from one step skips the rest and reaches the caller's
// ExecuteAsync. The logo comes last, after the content and account preloads. The result is true
// whenever the end is reached; failure shows as an exception.
Engine::Task<bool> SessionCreatePresenter::PreloadAndSetLogo(std::int64_t userId, std::int64_t franchiseId,
                                                             std::int32_t styleId) {
  auto keepAlive = Self();
  co_await _versionGetAction->ProcessAsync();
  co_await _segmentationResultGetAction->ProcessAsync();
  co_await _contentPreloadGroup->ProcessAsync();
  co_await _userPreloadGroup->ProcessAsync();
  co_await _franchisePreloadGroup->ProcessAsync(franchiseId);
  const Orvex::Content::UserActiveCollectibleSetByBaseIdInput style{userId, styleId};
  co_await _userActiveCollectibleSetByBaseIdAction->ProcessAsync(style);
  co_return true;
}

}  // namespace VNT::Shell
