#pragma once
// Asking the player to rate the game after a reward-claim screen closes.
//
// AppReviewApplicationStateListener: when a screen carrying IRewardClaimViewController leaves the
//   stack and more than the current interval has passed since the last prompt (strictly), the
//   pop-up is shown. Both figures are preferences: "com.quorvane.rating.latesttimestamp" (server
//   Unix seconds, default the user's createdTimestamp) and "com.quorvane.rating.promptcount"
//   (default 0, never above the list length minus one, so the last interval repeats). An empty
//   `promptIntervalList` allows no interval: such a close shows nothing and logs one error. A restart destroys a pop-up still shown.
// AppAppReviewViewController: close, rate and feedback each remove the pop-up; rate and feedback
//   first start their presenter call without waiting for it.
// AppReviewPresenter: rate starts the store's review flow (AndroidAppReview); feedback opens an
//   alert with a text field, and its confirm opens the feedback form in the external browser
//   (https only, as every address the browser opens).
// AndroidAppReview: a request, then a launch that is not waited for; a store error (no service
//   installed counts as "PlayStoreNotFound") is logged on Platform and fails the task with its name.
// Main thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "startup/BaseApplicationStateListener.h"
#include "startup/IUser.h"
#include "startup/account/presentation/SupportLinkActions.h"
#include "engine/async/Task.h"
#include "engine/platform/AppReview.h"
#include "engine/ui/ComponentRef.h"
#include "framework/actions/ScriptableAction.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/presentation/navigation/DeeplinkDefinition.h"
#include "framework/presentation/presenters/Presenter.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/presentation/screens/ViewController.h"
#include "framework/presentation/screens/publishers/UIViewControllerUnloadedMessage.h"
#include "framework/ui/components/UIButton.h"
#include "framework/ui/components/UIComponent.h"

namespace VNT::Shell {

class AppReviewPlatformBase {
 public:
  virtual ~AppReviewPlatformBase() = default;
  virtual Engine::Task<void> ShowAppReviewAsync() = 0;
};

class AndroidAppReview final : public AppReviewPlatformBase {
 public:
  AndroidAppReview();
  Engine::Task<void> ShowAppReviewAsync() override;

 private:
  std::shared_ptr<Engine::IReviewManager> _reviewManager;
};

class IAppReviewView : public virtual Orvex::Presentation::IView {};

class IAppReviewPresenter : public virtual Orvex::Presentation::IPresenter<IAppReviewView> {
 public:
  virtual Engine::Task<void> DidTapRateThisAppAsync() = 0;
  virtual Engine::Task<void> DidTapProvideFeedbackAsync() = 0;
};

class AppReviewPresenter final : public Orvex::Presentation::Presenter<IAppReviewView>, public IAppReviewPresenter {
 public:
  static constexpr const char* kStringTable = "RateApp";

  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus, Account::IFeedbackURLGetAction>;
  AppReviewPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                     std::shared_ptr<Account::IFeedbackURLGetAction> feedbackURLGetAction);

  void Bind(std::shared_ptr<IAppReviewView> view) override { Presenter::Bind(std::move(view)); }
  void Unbind() override { Presenter::Unbind(); }

  Engine::Task<void> DidTapRateThisAppAsync() override;
  Engine::Task<void> DidTapProvideFeedbackAsync() override;

 private:
  Engine::Task<void> OpenFeedbackAsync(std::string text);

  std::shared_ptr<Account::IFeedbackURLGetAction> _feedbackURLGetAction;
  std::unique_ptr<AppReviewPlatformBase> appReviewPlatform;
  std::string _feedbackText;
};

class AppReviewView : public Orvex::Presentation::BaseViewControllerView, public IAppReviewView {
 public:
  Engine::ComponentRef<Orvex::UI::UIButton> closeButton;
  Engine::ComponentRef<Orvex::UI::UIButton> feedbackButton;
  Engine::ComponentRef<Orvex::UI::UIButton> rateButton;

  void DidLoadNoData() override {}
  void DidFailToLoadData() override {}
};

class AppAppReviewViewController
    : public Orvex::Presentation::ViewController<AppReviewView, IAppReviewView, IAppReviewPresenter> {
  using Base = Orvex::Presentation::ViewController<AppReviewView, IAppReviewView, IAppReviewPresenter>;

 public:
  void ViewDidLoad() override;

 private:
  void DestroyPopUp();
};

class AppReviewApplicationStateListener : public Startup::BaseApplicationStateListener,
                                          public Orvex::Core::ISubscriber<Orvex::Presentation::UIViewControllerUnloadedMessage> {
 public:
  static constexpr const char* kLatestTimestampKey = "com.quorvane.rating.latesttimestamp";
  static constexpr const char* kPromptCountKey = "com.quorvane.rating.promptcount";

  std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> popUpDeeplink;
  Engine::ComponentRef<Orvex::UI::UIComponent> viewContainer;
  std::vector<std::int64_t> promptIntervalList;

  void OnApplicationDidLoadData() override;
  void OnApplicationRestart() override;
  void OnMessage(const Orvex::Presentation::UIViewControllerUnloadedMessage& message) override;

  bool CanPrompt();
  // The interval of the current prompt; nothing (and an error logged) for an empty list.
  std::optional<std::int64_t> GetPromptInterval();
  std::int32_t GetPromptCount();
  void ShowPrompt();

  const std::shared_ptr<Orvex::Presentation::UIViewController>& viewController() const noexcept { return _viewController; }

 private:
  std::shared_ptr<Orvex::Core::IPlayerPrefWrapper> playerPrefWrapper;
  std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime;
  std::shared_ptr<Account::IUser> user;
  std::shared_ptr<Orvex::Presentation::UIViewController> _viewController;
};

}  // namespace VNT::Shell
