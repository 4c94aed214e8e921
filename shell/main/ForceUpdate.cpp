/*
 * Sends players to the store for a newer build in two independent ways: a button that opens the
 * store page, and an update flow requested when the application starts.
 */
#include "shell/main/ForceUpdate.h"

#include "startup/OrvexSettings.h"
#include "engine/core/ExternalBrowser.h"
#include "engine/core/Runtime.h"
#include "framework/core/foundation/Log.h"

namespace VNT::Shell {

// Empty also when the settings are not available, so callers must check before opening it.
std::string ForceUpdateView::StoreAddress() {
  const auto platform = Engine::Application::platform();
  if (platform != Engine::RuntimePlatform::IPhonePlayer && platform != Engine::RuntimePlatform::Android) return {};
  auto settings = Startup::OrvexSettings::instance();
  if (!settings) return {};
  return platform == Engine::RuntimePlatform::IPhonePlayer ? settings->appstoreURL : settings->playStoreURL;
}

void ForceUpdateView::OnUpdateClicked() {
  const auto address = StoreAddress();
  if (address.empty()) {
    Orvex::Core::Log::Error(Orvex::Core::LogChannel::Platform, "No store page to update from on this platform.");
    return;
  }
  Engine::ExternalBrowser::OpenURL(address);
}

void ForceUpdateView::Awake() {
  UIComponent::Awake();
  if (auto* button = _updateButton.get()) {
    // The button keeps the handler, so it captures a weak pointer; a shared one would let the
    // button keep the view alive.
    auto weak = std::weak_ptr<ForceUpdateView>(SharedAs<ForceUpdateView>());
    _clickToken = button->onClick.Add([weak] {
      if (auto self = weak.lock()) self->OnUpdateClicked();
    });
  }
}

void ForceUpdateView::OnDestroy() {
  UIComponent::OnDestroy();
  // The token is missing if Awake found no button, and then there is nothing to remove.
  if (auto* button = _updateButton.get(); button && _clickToken) button->onClick.Remove(*_clickToken);
}

void UpdateApplicationStateListener::OnApplicationDidStart() {
  BaseApplicationStateListener::OnApplicationDidStart();
  _appUpdateManager = Engine::AppUpdateService().Installed();
  if (!_appUpdateManager) return;
  _check = CheckAsync(_appUpdateManager);
  _check.Forget();
}

// Static, and holding its own pointer to the manager, so the check does not depend on the listener
// staying alive.
Engine::Task<void> UpdateApplicationStateListener::CheckAsync(std::shared_ptr<Engine::IAppUpdateManager> manager) {
  const auto options = Engine::AppUpdateOptions::ImmediateAppUpdateOptions(true);
  Engine::AppUpdateInfo info;
  // Kept apart from the start below: without an answer, info is only a default value and must not
  // be passed on.
  try {
    info = co_await manager->GetAppUpdateInfo();
  } catch (...) {
    co_return;  // no information: nothing to start, nothing to say
  }
  try {
    co_await manager->StartUpdate(info, options);
  } catch (...) {
    // The outcome of the flow is not examined.
  }
}

}  // namespace VNT::Shell
