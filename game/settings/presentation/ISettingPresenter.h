/*
 * Sets out the operations the settings screen can ask for, with ISettingView fixed as the view
 * type through the presenter base. Operations that return a task may finish later and can report a
 * failure through it, while the void ones give the caller nothing to await.
 */
#pragma once
// What the settings screen's controller calls, one operation per control (SettingPresenter.h).
#include <memory>

#include "game/settings/presentation/ISettingView.h"
#include "engine/async/Task.h"
#include "framework/presentation/presenters/IPresenter.h"

namespace VNT::Settings {

// Virtual inheritance leaves an implementation with a single IPresenter base when it also inherits
// that base virtually by another path, so converting to it stays unambiguous.
class ISettingPresenter : public virtual Orvex::Presentation::IPresenter<ISettingView> {
 public:
  virtual Engine::Task<void> LoadData() = 0;
  virtual void SetAudioEnabled(bool isEnabled) = 0;
  virtual void SetHighRefreshRateEnabled(bool isEnabled) = 0;
  virtual Engine::Task<void> DidTapTargetedAdsConsent() = 0;
  virtual void DidTapTerms() = 0;
  virtual void DidTapPrivacy() = 0;
  virtual void DidTapReddit() = 0;
  virtual void DidTapInstagram() = 0;
  virtual void DidTapDiscord() = 0;
  virtual void DidTapCredits() = 0;
  virtual void DidTapFaq() = 0;
  virtual void DidTapDeleteAccount() = 0;
  virtual Engine::Task<void> DidTapAddExternalConnectForGoogle() = 0;
  virtual Engine::Task<void> DidTapAddExternalConnectForApple() = 0;
  virtual Engine::Task<void> DidTapAddExternalConnectForFacebook() = 0;
  virtual Engine::Task<void> DidTapSupportAsync() = 0;
  virtual void DidTapCopyUserId() = 0;
  virtual void DidTapOpenPushNotificationSettings() = 0;
  virtual Engine::Task<void> DidTapRemoveExternalConnectForGoogle() = 0;
  virtual Engine::Task<void> DidTapRemoveExternalConnectForApple() = 0;
  virtual Engine::Task<void> DidTapRemoveExternalConnectForFacebook() = 0;
  virtual Engine::Task<void> DidTapChangeLanguageSelectAsync(std::shared_ptr<Engine::Locale> locale) = 0;
};

}  // namespace VNT::Settings
