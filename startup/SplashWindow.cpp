/*
 * Drives the start-up as one coroutine that walks through the steps in order, awaiting each before
 * the next begins. Progress and failure leave through two events, and a failed step is remembered
 * so that a retry can resume there. Across each wait the coroutine holds the window only weakly,
 * so it ends quietly when the window is gone. Configuration assets are loaded and registered in
 * one step and initialized in a later one, after the application's own start.
 */
#include "startup/SplashWindow.h"

#include <chrono>

#include "engine/async/MainThread.h"
#include "engine/async/WeakGuard.h"
#include "engine/base/Console.h"
#include "engine/base/Exceptions.h"
#include "engine/content/ContentDelivery.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneContent.h"
#include "engine/text/FormatArg.h"
#include "engine/text/LocalizedString.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/core/config/IInitializable.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/Singleton.h"
#include "framework/ui/contracts/DisplayAlertMessage.h"
#include "framework/services/consent/ConsentManager.h"

namespace VNT::Startup {

namespace {

// An exception_ptr cannot be read directly, so it is thrown again to reach the message; anything
// not derived from std::exception gets a fixed text.
std::string ErrorText(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown failure";
  }
}

}  // namespace

const char* SplashWindow::StepName(Step step) {
  switch (step) {
    case Step::Migration: return "migration";
    case Step::ContentDelivery: return "content delivery";
    case Step::Consent: return "consent";
    case Step::ConfigAssets: return "configuration assets";
    case Step::ApplicationStart: return "application start";
    case Step::AssetInitialisation: return "asset initialisation";
    case Step::SceneLoad: return "scene load";
    case Step::Done: return "done";
  }
  return "?";
}

// Both versions are ignored: any migration empties the caches in the same way.
Engine::Task<void> SplashWindow::OnDidMigrate(std::string fromVersion, std::string toVersion) {
  Engine::Caching::ClearCache();
  Engine::ContentDelivery::ClearResourceLocators();
  co_await Engine::ContentDelivery::CleanBundleCacheAsync();
}

void SplashWindow::WindowDidLoad() {
  BaseWindow::WindowDidLoad();
  startup_ = RunStartupAsync();  // nothing waits for it
}

bool SplashWindow::RetryFailedStep() {
  if (!IsRetryable()) return false;
  // Resumes at the failed step: after a failure in ConfigAssets, the migration, content-delivery
  // and consent steps are not run again.
  startup_ = RunStartupAsync(failedStep_);
  return true;
}

Engine::Task<void> SplashWindow::RegisterConfigAssets(Orvex::Core::DependencyContainer* container) {
  Engine::WeakGuard guard(this);
  std::vector<std::shared_ptr<Orvex::Core::BaseConfigAsset>> assets;
  // The window is locked anew and the list size read again in each round, because either may have
  // changed during the wait below.
  for (size_t i = 0;; ++i) {
    auto self = guard.Lock();
    if (!self) co_return;
    if (i >= self->_configAssets.size()) break;
    auto& reference = self->_configAssets[i];
    std::shared_ptr<Orvex::Core::BaseConfigAsset> asset;
    // A reference that finished in an earlier attempt is reused, so a retry loads just what is
    // still needed.
    if (reference.IsValid() && reference.IsDone()) {
      asset = reference.Asset<Orvex::Core::BaseConfigAsset>();
      if (!asset) reference.ReleaseAsset();  // a failed earlier load: let go of it, so a retry loads anew
    }
    if (!asset) {
      auto task = reference.LoadAssetAsync<Orvex::Core::BaseConfigAsset>().Task();
      // Lets go of the window before waiting, so a slow load does not keep it alive. The alias
      // into its list must not be used after this.
      self.reset();
      asset = co_await task;
    }
    assets.push_back(std::move(asset));
  }
  auto self = guard.Lock();
  if (!self) co_return;
  // Registered only once every asset is there, so a failed load can be retried without a
  // second registration of the ones before it.
  for (const auto& asset : assets) Orvex::Core::ConfigAssetRegistry::RegisterUnderInterfaces(*container, asset);
  // Kept for InitializeConfigAssets, which runs two steps later.
  self->loadedAssets_ = std::move(assets);
}

// Goes in list order and skips assets that are not IInitializable. A retry of this step begins
// with the first asset again.
void SplashWindow::InitializeConfigAssets() {
  for (const auto& asset : loadedAssets_)
    if (auto initializable = std::dynamic_pointer_cast<Orvex::Core::IInitializable>(asset)) initializable->Initialize();
}

Engine::Task<void> SplashWindow::RunStartupAsync(Step from) {
  Engine::WeakGuard guard(this);
  using Clock = std::chrono::steady_clock;
  // Declared outside the try block so the handler knows which step failed; it advances only after
  // a wait has succeeded.
  Step step = from;
  Engine::Task<void> wait;
  try {
    while (step != Step::Done) {
      const auto started = Clock::now();
      {
        // This strong reference ends with the inner block, before the wait. The task is therefore
        // declared outside and carried over.
        auto self = guard.Lock();
        if (!self) co_return;
        switch (step) {
          case Step::Migration: {
            auto& migration = *Orvex::Core::Singleton<Orvex::Core::MigrationManager>::Instance();
            migration.Setup(self->SharedAs<SplashWindow>());
            wait = migration.CheckForUpdate();
            break;
          }
          case Step::ContentDelivery: wait = Engine::ContentDelivery::InitializeAsync().Task(); break;
          case Step::Consent: {
            auto consent = Orvex::Core::Singleton<Orvex::Consent::ConsentManager>::Instance()->GetConsentAsync();
            // The task is passed as a parameter, which lives in the coroutine's frame. A capture
            // would live in the temporary lambda, which is gone before the coroutine resumes.
            wait = [](Engine::Task<bool> answer) -> Engine::Task<void> {
              co_await answer;  // the answer is not used here
              // The steps that follow are started from here on, so the flow returns to the main
              // thread first.
              co_await Engine::SwitchToMain();
            }(consent);
            break;
          }
          case Step::ConfigAssets: wait = self->RegisterConfigAssets(&Orvex::Core::DependencyContainer::Instance()); break;
          case Step::ApplicationStart: {
            // Thrown inside the try block, so it takes the same path as any other failed step.
            if (!self->_application) throw Engine::InvalidOperationException("The splash window names no application.");
            wait = self->_application()->Start();
            break;
          }
          case Step::AssetInitialisation:
            self->InitializeConfigAssets();
            // The work is already done; a completed task lets the common wait below serve this
            // step too.
            wait = Engine::CompletedTask();
            break;
          case Step::SceneLoad: {
            wait = Engine::ContentDelivery::LoadSceneAsync(kSessionScene, Engine::LoadSceneMode::Single, true,
                                                           kSceneLoadPriority)
                       .operation->Completion();
            break;
          }
          case Step::Done: break;
        }
      }
      co_await wait;
      const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
      const Step finished = step;
      // The enum's order is the run order, so its values must be consecutive with Done last. A new
      // step needs its place there, a case above and a name in StepName.
      step = static_cast<Step>(static_cast<int>(step) + 1);
      // The scene load unloads the splash: the window may be gone once the last step is done.
      auto self = guard.Lock();
      if (!self) co_return;
      self->onStepCompleted.Raise(StepName(finished), seconds);
    }
    // Done stands for no failed step.
    if (auto self = guard.Lock()) self->failedStep_ = Step::Done;
  } catch (...) {
    auto error = std::current_exception();
    // Logged before the window is checked, so the failure is recorded even if the window is gone.
    Engine::Console::LogError(std::string("Start-up stopped at step \"") + StepName(step) + "\": " + ErrorText(error));
    auto self = guard.Lock();
    if (!self) co_return;
    // Stored before the event is raised, so a handler that calls RetryFailedStep resumes at the
    // right step.
    self->failedStep_ = step;
    const bool retryable = self->IsRetryable();
    self->onStartupFailed.Raise(StepName(step), error, retryable);
    // A handler may have destroyed the window during the event, while the strong reference still
    // keeps the object itself.
    if (retryable && !self->IsDestroyed()) self->ShowRetryAlert();
  }
}

void SplashWindow::ShowRetryAlert() {
  Orvex::Presentation::DisplayAlertMessage message;
  message.priority = Orvex::Presentation::OverlayPriority::High;
  message.shouldRespondToBackButton = false;  // closing it would leave the splash up for good
  message.builder = [guard = Engine::WeakGuard(this)](Orvex::Presentation::IAlertView& alert) {
    alert.SetTapToClose(false);
    alert.SetHideCloseButton(true);
    alert.SetTitle(Engine::LocalizedString(kStringTable, kRetryTitleKey), {});
    alert.AddText(Engine::LocalizedString(kStringTable, kRetryTextKey), 36.0f, {});
    alert.AddButton(Orvex::Presentation::AlertViewButtonColor::LightBlue,
                    Engine::LocalizedString(kStringTable, kRetryButtonKey),
                    [guard](Orvex::Presentation::IAlertView& view, std::shared_ptr<Orvex::UI::UIButton>) {
                      // The retry starts from the dismiss callback, not from the press itself, and
                      // does nothing if the window has gone by then.
                      view.Dismiss([guard] {
                        if (auto self = guard.Lock()) self->RetryFailedStep();
                      });
                    });
  };
  Orvex::Core::MessageBus::Default()->Publish(message);
}

}  // namespace VNT::Startup
