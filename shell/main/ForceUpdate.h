#pragma once
// Keeping players on a current build; the client compares no version numbers itself.
//
// ForceUpdateView (the force-update scene's view): its button opens the game's store page, the
//   settings' appstoreURL on iPhone and playStoreURL on Android. Mended: on any other platform there
//   is no store page, so nothing is opened and the click is logged (the address would be empty).
// UpdateApplicationStateListener: on application did start (after the base), the store's in-app
//   update service is asked for the update information and, when that succeeded, to start its
//   immediate flow (asset-pack deletion allowed) with it, on every start whatever the information
//   says. A failed request or a refused flow changes and shows nothing. No service installed: nothing.
// Main thread.
#include <memory>
#include <string>

#include "startup/BaseApplicationStateListener.h"
#include "engine/async/Task.h"
#include "engine/ui/ComponentRef.h"
#include "engine/platform/AppUpdate.h"
#include "framework/ui/components/UIComponent.h"
#include "game/ui/buttons/BaseButton.h"

namespace VNT::Shell {

class ForceUpdateView : public Orvex::UI::UIComponent {
 public:
  Engine::ComponentRef<UI::BaseButton> _updateButton;

  // The store page of the running platform; empty where there is none.
  static std::string StoreAddress();
  void OnUpdateClicked();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::optional<Engine::Event<>::Token> _clickToken;
};

class UpdateApplicationStateListener : public Startup::BaseApplicationStateListener {
 public:
  void OnApplicationDidStart() override;

  const std::shared_ptr<Engine::IAppUpdateManager>& appUpdateManager() const noexcept { return _appUpdateManager; }
  // The check of the last start; done once it ended either way.
  const Engine::Task<void>& check() const noexcept { return _check; }

 private:
  static Engine::Task<void> CheckAsync(std::shared_ptr<Engine::IAppUpdateManager> manager);

  std::shared_ptr<Engine::IAppUpdateManager> _appUpdateManager;
  Engine::Task<void> _check = Engine::CompletedTask();
};

}  // namespace VNT::Shell
