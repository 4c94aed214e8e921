#pragma once
// The window of the first scene, "Splash". At its first render it runs the start-up, each step
// awaited before the next:
//   1 "migration"          a new build clears downloaded content (OnDidMigrate), then is recorded
//   2 "content delivery"   the content-delivery system starts
//   3 "consent"            the consent answer (a failing consent library answers false)
//   4 "configuration assets"  the listed assets loaded (a reference already loaded is reused) and
//                          registered as singletons under the interfaces their types declare
//   5 "application start"  the application object (made on this first use) runs its lists
//   6 "asset initialisation"  IInitializable assets initialised, after every registrator
//   7 "scene load"         "Session" loaded in single mode, activated, priority 100 (the splash
//                          goes with it)
// A failure stops the sequence at its step with one error line naming the step and
// `onStartupFailed`; a failure of steps 1 to 4 (nothing registered by code yet) can be retried
// from that step with RetryFailedStep, and the player is asked to by an alert (DisplayAlertMessage
// on MessageBus::Default, texts of table "Generic") whose one button retries; later ones end the
// run. Main thread.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "startup/OrvexApplication.h"
#include "engine/base/Event.h"
#include "engine/content/AssetReference.h"
#include "framework/core/config/BaseConfigAsset.h"
#include "framework/core/config/MigrationManager.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/presentation/screens/BaseWindow.h"

namespace VNT::Startup {

class SplashWindow final : public Orvex::Presentation::BaseWindow, public Orvex::Core::IMigrationResultListener {
 public:
  enum class Step { Migration, ContentDelivery, Consent, ConfigAssets, ApplicationStart, AssetInitialisation, SceneLoad, Done };
  static const char* StepName(Step step);
  static constexpr const char* kSessionScene = "Session";
  static constexpr int kSceneLoadPriority = 100;
  // The retry alert's texts.
  static constexpr const char* kStringTable = "Generic";
  static constexpr const char* kRetryTitleKey = "StartupFailed_Title";
  static constexpr const char* kRetryTextKey = "StartupFailed_Description";
  static constexpr const char* kRetryButtonKey = "StartupFailed_Retry";

  // Set in the scene: the configuration assets, in order, and the application object (made on
  // first use by the factory, so its constructor runs at step 5).
  std::vector<Engine::AssetReference> _configAssets;
  std::function<std::shared_ptr<OrvexApplicationBase>()> _application;

  // Clears the engine's download cache and the loaded catalogues, then cleans the bundle cache;
  // completes when that cleaning does (and fails with it). Both versions are ignored.
  Engine::Task<void> OnDidMigrate(std::string fromVersion, std::string toVersion) override;

  Engine::Task<void> RegisterConfigAssets(Orvex::Core::DependencyContainer* container);
  void InitializeConfigAssets();

  // The sequence from `from`; completes when it stopped (done or failed).
  Engine::Task<void> RunStartupAsync(Step from = Step::Migration);
  // Runs the sequence again from the failed step when that step may be retried; false otherwise.
  bool RetryFailedStep();

  Step failedStep() const noexcept { return failedStep_; }
  bool IsRetryable() const noexcept { return failedStep_ <= Step::ConfigAssets; }
  Engine::Task<void> startup() const { return startup_; }

  // Each step that completed, with its duration in seconds.
  Engine::Event<const char*, double> onStepCompleted;
  // The failed step, its error, and whether RetryFailedStep may run it again.
  Engine::Event<const char*, std::exception_ptr, bool> onStartupFailed;

 protected:
  void WindowDidLoad() override;

 private:
  void ShowRetryAlert();

  std::vector<std::shared_ptr<Orvex::Core::BaseConfigAsset>> loadedAssets_;
  Step failedStep_ = Step::Done;
  Engine::Task<void> startup_;
};

}  // namespace VNT::Startup
