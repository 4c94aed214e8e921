/*
 * Decides when to ask the player for a review and carries out the answer. The listener reacts to a
 * reward claim screen being unloaded, compares the time since the last prompt with an interval
 * list, records the new prompt and has a deep link create the pop-up. The pop-up's buttons call
 * the presenter, which starts the store's review flow or publishes a feedback alert whose text
 * leads to an address opened in the browser. Callbacks that may run later hold their owners
 * weakly.
 */
#include "shell/review/AppReview.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/ExternalBrowser.h"
#include "engine/core/GameObject.h"
#include "engine/text/LocalizedString.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/foundation/Log.h"
#include "framework/presentation/navigation/RectTransformExtensions.h"
#include "framework/ui/contracts/DisplayAlertMessage.h"
#include "game/progression/presentation/IRewardClaimViewController.h"

namespace VNT::Shell {

using Orvex::Core::Log;
using Orvex::Core::LogChannel;
using Orvex::Presentation::AlertViewButtonColor;
using Orvex::Presentation::IAlertView;

// ---- Store review bridge ---------------------------------------------------------------------------

AndroidAppReview::AndroidAppReview() : _reviewManager(Engine::ReviewService().Installed()) {}

Engine::Task<void> AndroidAppReview::ShowAppReviewAsync() {
  // The local copy keeps the manager alive across the wait, and no member is read after it.
  auto manager = _reviewManager;
  // Starting from an error makes a missing manager take the same path as a failed request: it is
  // logged and thrown. The launch at the end is thus reached only with a manager and a successful
  // request.
  Engine::ReviewErrorCode error = Engine::ReviewErrorCode::PlayStoreNotFound;
  Engine::ReviewInfo info;
  if (manager) {
    const Engine::ReviewFlowRequest request = co_await manager->RequestReviewFlow();
    error = request.error;
    info = request.info;
  }
  if (error != Engine::ReviewErrorCode::NoError) {
    const std::string name = Engine::NameOf(error);
    Log::Error(LogChannel::Platform, name);
    throw std::runtime_error(name);
  }
  // The flow runs on its own; how it ends is the store's.
  manager->LaunchReviewFlow(info).Forget();
}

// ---- Presenter -------------------------------------------------------------------------------------

AppReviewPresenter::AppReviewPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                                       std::shared_ptr<Account::IFeedbackURLGetAction> feedbackURLGetAction)
    : Presenter(std::move(messageBus)),
      _feedbackURLGetAction(std::move(feedbackURLGetAction)),
      appReviewPlatform(std::make_unique<AndroidAppReview>()) {}

Engine::Task<void> AppReviewPresenter::DidTapRateThisAppAsync() { return appReviewPlatform->ShowAppReviewAsync(); }

// Publishes an alert whose builder runs later, when the dialog has loaded. The typed text is kept
// in the presenter, not in the dialog, so it is still there after the dialog is dismissed.
Engine::Task<void> AppReviewPresenter::DidTapProvideFeedbackAsync() {
  // Each new request starts with an empty field, whatever was typed in the last one.
  _feedbackText.clear();
  std::weak_ptr<Orvex::Presentation::PresenterBase> weak = Self();
  auto text = [](const char* key) { return Engine::LocalizedString(kStringTable, key); };
  Orvex::Presentation::DisplayAlertMessage message;
  message.builder = [weak, text](IAlertView& alert) {
    auto self = std::static_pointer_cast<AppReviewPresenter>(weak.lock());
    // If the presenter is gone by the time the dialog is built, the field simply starts empty.
    const std::string current = self ? self->_feedbackText : std::string();
    // The character limit given below, 2147483647, is the largest int32_t, so in practice there is
    // none. The final true asks for multiline, which makes AddInputField wrap the text and align
    // it to the top left.
    alert.SetTitle(text("feedback_title"), {})
        .AddText(text("feedback_body"), 36.0f, {})
        .AddInputField(
            text("feedback_placeholder"), current,
            [weak](const std::string& changed) {
              if (auto self = std::static_pointer_cast<AppReviewPresenter>(weak.lock())) self->_feedbackText = changed;
            },
            2147483647, 350, true)
        .AddButton(AlertViewButtonColor::Red, text("feedback_app_reject"),
                   [](IAlertView& shown, std::shared_ptr<Orvex::UI::UIButton>) { shown.Dismiss({}); })
        .AddButton(AlertViewButtonColor::Blue, text("rate_app_confirm"),
                   [weak](IAlertView& shown, std::shared_ptr<Orvex::UI::UIButton>) {
                     // Dismissing first loses nothing, because the text is read from the presenter
                     // on the next step.
                     shown.Dismiss({});
                     if (auto self = std::static_pointer_cast<AppReviewPresenter>(weak.lock()))
                       self->OpenFeedbackAsync(self->_feedbackText).Forget();
                   });
  };
  _messageBus->Publish(message);
  // The task is complete once the message is published; it does not wait for the player's answer.
  return Engine::CompletedTask();
}

// Takes the text by value, so clearing or editing _feedbackText while the request runs does not
// change what is sent.
Engine::Task<void> AppReviewPresenter::OpenFeedbackAsync(std::string text) {
  // The caller forgets the task, so the coroutine itself holds on to the presenter until the
  // request has ended.
  auto keepAlive = Self();
  co_await ExecuteAsync(
      _feedbackURLGetAction->ProcessAsync(std::move(text)),
      [](const std::string& address) { Engine::ExternalBrowser::OpenURL(address); },
      [](std::exception_ptr) { Log::Error(LogChannel::General, "Failed to generate support URL"); });
}

// ---- Pop-up screen ---------------------------------------------------------------------------------

void AppAppReviewViewController::ViewDidLoad() {
  // A button missing from the view is skipped. The rate and feedback handlers start the
  // presenter's task before they destroy the pop-up, as the presenter is reached through this
  // controller.
  Base::ViewDidLoad();
  if (!view) return;
  std::weak_ptr<AppAppReviewViewController> weak = SharedAs<AppAppReviewViewController>();
  if (auto* button = view->closeButton.get())
    button->onClick.Add([weak] {
      if (auto self = weak.lock()) self->DestroyPopUp();
    });
  if (auto* button = view->rateButton.get())
    button->onClick.Add([weak] {
      // The locked pointer also keeps the controller alive until DestroyPopUp has returned.
      auto self = weak.lock();
      if (!self) return;
      if (self->_presenter) self->_presenter->DidTapRateThisAppAsync().Forget();
      self->DestroyPopUp();
    });
  if (auto* button = view->feedbackButton.get())
    button->onClick.Add([weak] {
      auto self = weak.lock();
      if (!self) return;
      if (self->_presenter) self->_presenter->DidTapProvideFeedbackAsync().Forget();
      self->DestroyPopUp();
    });
}

void AppAppReviewViewController::DestroyPopUp() {
  // Destroys the object directly instead of asking a navigation stack, since the listener embeds
  // this pop-up in a container of its own.
  if (auto* object = GetGameObject()) Engine::Destroy(object);
}

// ---- Listener --------------------------------------------------------------------------------------

void AppReviewApplicationStateListener::OnApplicationDidLoadData() {
  BaseApplicationStateListener::OnApplicationDidLoadData();
  auto& container = Orvex::Core::DependencyContainer::Instance();
  // These three stay null until this step, which is why OnMessage tests them before it calls
  // CanPrompt.
  playerPrefWrapper = container.Resolve<Orvex::Core::IPlayerPrefWrapper>();
  serverDateTime = container.Resolve<Orvex::Core::IServerDateTime>();
  user = container.Resolve<Account::IUser>();
}

void AppReviewApplicationStateListener::OnApplicationRestart() {
  BaseApplicationStateListener::OnApplicationRestart();
  // The player may have closed the pop-up already, so it is tested before its object is destroyed.
  if (_viewController && !_viewController->IsDestroyed())
    if (auto* object = _viewController->GetGameObject()) Engine::Destroy(object);
  _viewController.reset();
}

void AppReviewApplicationStateListener::OnMessage(const Orvex::Presentation::UIViewControllerUnloadedMessage& message) {
  // Other screens fail the cast and are ignored, as is a message without a controller.
  if (!dynamic_cast<Progression::IRewardClaimViewController*>(message.viewController.get())) return;
  // Before did-load-data the services are not there yet.
  if (!playerPrefWrapper || !serverDateTime || !user) return;
  if (CanPrompt()) ShowPrompt();
}

std::int32_t AppReviewApplicationStateListener::GetPromptCount() { return playerPrefWrapper->GetInt(kPromptCountKey, 0); }

// The number of past prompts picks the interval. With three intervals, counts 0, 1 and 2 pick the
// first, second and third, and a count of 7 is clamped to the third.
std::optional<std::int64_t> AppReviewApplicationStateListener::GetPromptInterval() {
  // Must come before the clamp: for an empty list the upper bound would be -1, below the lower
  // bound 0, which std::clamp does not allow.
  if (promptIntervalList.empty()) {
    Log::Error(LogChannel::General, "The review prompt has no intervals: it is never shown.");
    return std::nullopt;
  }
  const auto last = static_cast<std::int64_t>(promptIntervalList.size()) - 1;
  return promptIntervalList[static_cast<std::size_t>(std::clamp<std::int64_t>(GetPromptCount(), 0, last))];
}

bool AppReviewApplicationStateListener::CanPrompt() {
  const auto& current = user->current();
  const std::int64_t created = current ? current->createdTimestamp : 0;
  // Before the first prompt nothing is stored, so the wait is counted from the account's creation.
  const std::int64_t last = playerPrefWrapper->GetLong(kLatestTimestampKey, created);
  const std::int64_t now = serverDateTime->GetCurrentTimestamp();
  const auto interval = GetPromptInterval();
  // The comparison is strict: with an interval of 100, an elapsed time of 100 is not enough and
  // 101 is. The intervals must use the same unit as the timestamps.
  return interval && *interval < now - last;
}

// Expects CanPrompt to have returned true, which also proves the interval list is not empty.
void AppReviewApplicationStateListener::ShowPrompt() {
  // Time and count are written before the pop-up is requested, so a further unloaded screen is
  // measured against this prompt, even while the pop-up is still being created.
  playerPrefWrapper->SetLong(kLatestTimestampKey, serverDateTime->GetCurrentTimestamp());
  const auto lastIndex = static_cast<std::int32_t>(promptIntervalList.size()) - 1;
  // The stored count stops at the last index: with three intervals it goes 0, 1, 2 and then stays
  // at 2, repeating the last interval.
  playerPrefWrapper->SetInt(kPromptCountKey, std::min(GetPromptCount() + 1, lastIndex));
  if (!popUpDeeplink) return;
  std::weak_ptr<AppReviewApplicationStateListener> weak = SharedAs<AppReviewApplicationStateListener>();
  popUpDeeplink->CreateViewController(
      [weak](std::shared_ptr<Orvex::Presentation::UIViewController> controller) {
        auto self = weak.lock();
        if (!self || !controller) return;
        // Kept before embedding, so OnApplicationRestart can destroy the pop-up even when there is
        // no container.
        self->_viewController = controller;
        if (auto* container = self->viewContainer.get())
          Orvex::Presentation::RectTransformExtensions::Embed(controller->rectTransform(), container->rectTransform());
      },
      nullptr);
}

}  // namespace VNT::Shell
