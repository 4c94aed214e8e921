#pragma once
// A marketing-automation service that records what the client asks of it and hands out the remote
// values a test sets:
//
//   auto service = std::make_shared<Engine::FakeCleverTap>();
//   Engine::CleverTap().Install(service);
//   … the client defines its variables …
//   service->SetRemoteValue("Shop", Engine::CleverTapValue(dictionary));
//   service->RaiseVariablesChanged();       // as when a fetch delivered
//
// Every Define makes its own handle. A handle answers the remote value set for its name when that
// value is of the same kind as its default (a text set for a bool variable is not taken), else its
// default.
//
// Every call is also written to Calls() as one line ("InitializeInbox", "Define RV.x",
// "DeleteNotificationChannel vnt_clevertap", "SetOptOut true true", "RecordEvent MainMenu", …) so
// that a test can check their order. Fetches answer at once (success unless the test set
// failure; a successful variables fetch raises VariablesChanged before its callback), or wait for
// CompleteVariablesFetch / CompleteInAppsFetch while held. Main thread only.
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/CleverTap.h"
#include "engine/platform/FakeCleverTapInbox.h"

namespace Engine {

// A template as a test presents it: the arguments it answers and what the client did with it.
class FakeCleverTapTemplateContext final : public ICleverTapTemplateContext {
 public:
  explicit FakeCleverTapTemplateContext(std::string name) : name(std::move(name)) {}

  std::string name;
  std::map<std::string, std::string> strings;
  std::map<std::string, std::string> files;
  std::map<std::string, std::int32_t> ints;
  std::map<std::string, std::int64_t> longs;

  // The link an action argument opens (the service's open-link action): when the client triggers
  // the action, the service hands the link to the app as the phone's system does
  // (DeepLinks::Activate), after the action is recorded and raised.
  std::map<std::string, std::string> actionLinks;

  int presentedCount = 0;
  int dismissedCount = 0;
  std::vector<std::string> triggeredActions;
  // Raised with each action the client triggers, after it is recorded.
  Event<const std::string&> actionTriggered;
  // Raised with each dismissal, after it is counted.
  Event<> dismissed;

  const std::string& TemplateName() const override { return name; }
  void SetPresented() override { ++presentedCount; }
  void SetDismissed() override {
    ++dismissedCount;
    dismissed.Raise();
  }
  void TriggerAction(const std::string& action) override;
  std::string GetString(const std::string& key) const override;
  std::string GetFile(const std::string& key) const override;
  std::optional<std::int32_t> GetInt(const std::string& key) const override;
  std::optional<std::int64_t> GetLong(const std::string& key) const override;
};

class FakeCleverTap final : public ICleverTap, public FakeCleverTapInbox {
 public:
  struct DefineCall {
    std::string name;
    CleverTapValue defaultValue;
  };
  struct ChargedEvent {
    CleverTapValue::Dictionary details;
    std::vector<CleverTapValue::Dictionary> items;
  };
  struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    std::int32_t importance = 0;
    bool showBadge = false;
  };

  std::shared_ptr<ICleverTapVar> Define(const std::string& name, bool defaultValue) override;
  std::shared_ptr<ICleverTapVar> Define(const std::string& name, std::int32_t defaultValue) override;
  std::shared_ptr<ICleverTapVar> Define(const std::string& name, float defaultValue) override;
  std::shared_ptr<ICleverTapVar> Define(const std::string& name, const std::string& defaultValue) override;
  std::shared_ptr<ICleverTapVar> Define(const std::string& name, const CleverTapValue::Dictionary& defaultValue) override;
  using ICleverTap::Define;
  Event<>& VariablesChanged() override { return variablesChanged_; }

  void FetchVariables(FetchCallback callback) override;
  void FetchInApps(FetchCallback callback) override;
  void ProfilePush(const CleverTapValue::Dictionary& properties) override;
  void RecordEvent(const std::string& name) override;
  void RecordChargedEventWithDetailsAndItems(const CleverTapValue::Dictionary& details,
                                             const std::vector<CleverTapValue::Dictionary>& items) override;
  void SuspendInAppNotifications() override;
  void ResumeInAppNotifications() override;
  void InitializeInbox() override;
  void SetOptOut(bool enabled, bool allowSystemEvents) override;
  void EnableDeviceNetworkInfoReporting(bool enabled) override;
  void EnablePersonalization() override;
  void DisablePersonalization() override;
  void CreateNotificationChannel(const std::string& channelId, const std::string& channelName,
                                 const std::string& channelDescription, std::int32_t importance,
                                 bool showBadge) override;
  void DeleteNotificationChannel(const std::string& channelId) override;
  std::string TemplateFileFolder() const override { return templateFileFolder_; }
  Event<const CleverTapTemplateContextPtr&>& TemplatePresented() override { return templatePresented_; }
  Event<const CleverTapTemplateContextPtr&>& TemplateClosed() override { return templateClosed_; }
  Event<const std::string&>& PushOpened() override { return pushOpened_; }

  // Every call so far, one line each, in order.
  const std::vector<std::string>& Calls() const { return calls_; }
  void ClearCalls() { calls_.clear(); }

  // The Define calls so far, in order.
  const std::vector<DefineCall>& Defines() const { return defines_; }
  // The value the service now holds for `name` (what a fetch would bring).
  void SetRemoteValue(const std::string& name, CleverTapValue value);
  void ClearRemoteValues();
  void RaiseVariablesChanged() { variablesChanged_.Raise(); }

  // How fetches end when they answer at once.
  bool fetchVariablesSucceeds = true;
  bool fetchInAppsSucceeds = true;
  // While held, fetch callbacks wait until completed (first in, first completed).
  void HoldFetches(bool hold) { holdFetches_ = hold; }
  std::size_t PendingVariablesFetches() const { return pendingVariables_.size(); }
  std::size_t PendingInAppsFetches() const { return pendingInApps_.size(); }
  // Ends the oldest waiting fetch; false when none waits.
  bool CompleteVariablesFetch(bool success);
  bool CompleteInAppsFetch(bool success);
  int VariablesFetchCount() const { return variablesFetches_; }
  int InAppsFetchCount() const { return inAppsFetches_; }

  const std::vector<CleverTapValue::Dictionary>& ProfilePushes() const { return profilePushes_; }
  const std::vector<std::string>& RecordedEvents() const { return events_; }
  const std::vector<ChargedEvent>& ChargedEvents() const { return chargedEvents_; }

  bool InAppNotificationsSuspended() const { return inAppsSuspended_; }
  bool InboxInitialized() const { return inboxInitialized_; }
  // None until the client set them.
  std::optional<bool> OptOut() const { return optOut_; }
  std::optional<bool> OptOutAllowsSystemEvents() const { return allowSystemEvents_; }
  std::optional<bool> DeviceNetworkInfoReporting() const { return networkInfo_; }
  std::optional<bool> Personalization() const { return personalization_; }

  // The channels as they stand (created and not deleted since), and every deletion asked for.
  const std::vector<NotificationChannel>& NotificationChannels() const { return channels_; }
  const std::vector<std::string>& DeletedNotificationChannels() const { return deletedChannels_; }

  void SetTemplateFileFolder(std::string folder) { templateFileFolder_ = std::move(folder); }
  // As the service does when it shows or closes a template / when the player opened a push.
  void PresentTemplate(const CleverTapTemplateContextPtr& context) { templatePresented_.Raise(context); }
  void CloseTemplate(const CleverTapTemplateContextPtr& context) { templateClosed_.Raise(context); }
  void OpenPush(const std::string& payload) { pushOpened_.Raise(payload); }
  // A campaign: the service presents `context` once, when the client records `event` (held while
  // in-app messages are suspended, presented when they resume), and writes "PresentTemplate
  // <name>" to Calls(). Campaigns of one event are presented in the order they were added.
  void PresentTemplateAtEvent(std::string event, CleverTapTemplateContextPtr context);
  // Campaigns not presented yet (waiting for their event or held while suspended).
  std::size_t WaitingTemplates() const { return eventTemplates_.size() + heldTemplates_.size(); }

 private:
  class Var;
  std::shared_ptr<ICleverTapVar> Add(const std::string& name, CleverTapValue defaultValue);

  std::vector<DefineCall> defines_;
  std::shared_ptr<std::map<std::string, CleverTapValue>> remote_ = std::make_shared<std::map<std::string, CleverTapValue>>();
  Event<> variablesChanged_;
  Event<const CleverTapTemplateContextPtr&> templatePresented_;
  Event<const CleverTapTemplateContextPtr&> templateClosed_;
  Event<const std::string&> pushOpened_;

  std::vector<std::string> calls_;
  bool holdFetches_ = false;
  std::deque<FetchCallback> pendingVariables_;
  std::deque<FetchCallback> pendingInApps_;
  int variablesFetches_ = 0;
  int inAppsFetches_ = 0;
  std::vector<CleverTapValue::Dictionary> profilePushes_;
  std::vector<std::string> events_;
  std::vector<ChargedEvent> chargedEvents_;
  bool inAppsSuspended_ = false;
  bool inboxInitialized_ = false;
  std::optional<bool> optOut_;
  std::optional<bool> allowSystemEvents_;
  std::optional<bool> networkInfo_;
  std::optional<bool> personalization_;
  std::vector<NotificationChannel> channels_;
  std::vector<std::string> deletedChannels_;
  std::string templateFileFolder_;
  std::vector<std::pair<std::string, CleverTapTemplateContextPtr>> eventTemplates_;
  std::vector<CleverTapTemplateContextPtr> heldTemplates_;

  void Present(std::vector<CleverTapTemplateContextPtr> contexts);
};

}  // namespace Engine
