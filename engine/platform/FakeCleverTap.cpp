/*
 * Plays the marketing service in memory: calls are logged as text lines, and their arguments or
 * resulting state are kept for the test to read. Variable handles share one map of remote values
 * with the fake, so they see a change without being defined again. Fetch callbacks pass through
 * first-in, first-out queues whether they are answered at once or held. Templates tied to an event
 * wait in one list, move to a second if the event comes while in-app messages are suspended, and
 * are presented on resume.
 */
#include "engine/platform/FakeCleverTap.h"

#include <algorithm>
#include <utility>

#include "engine/platform/DeepLinks.h"

namespace Engine {

// Shares ownership of the remote map, so a handle stays usable after the fake is destroyed. It can
// read the map but not change it.
class FakeCleverTap::Var final : public ICleverTapVar {
 public:
  Var(std::string name, CleverTapValue defaultValue, std::shared_ptr<const std::map<std::string, CleverTapValue>> remote)
      : name_(std::move(name)), default_(std::move(defaultValue)), remote_(std::move(remote)) {}
  const std::string& Name() const override { return name_; }
  // Looks the name up on each call and caches nothing: with a default of false and a remote value
  // of true it answers true, and after ClearRemoteValues() it answers false again.
  CleverTapValue Value() const override {
    const auto found = remote_->find(name_);
    return found != remote_->end() && found->second.SameKind(default_) ? found->second : default_;
  }

 private:
  std::string name_;
  CleverTapValue default_;
  std::shared_ptr<const std::map<std::string, CleverTapValue>> remote_;
};

namespace {

// Returns a copy, or nullopt for a missing key, so a caller can tell an absent entry from a stored
// zero or empty text.
template <class TMap>
auto Find(const TMap& map, const std::string& key) -> std::optional<typename TMap::mapped_type> {
  const auto found = map.find(key);
  if (found == map.end()) return std::nullopt;
  return found->second;
}

const char* Text(bool value) { return value ? "true" : "false"; }

}  // namespace

// The action is recorded before the event is raised, so a handler already finds it in
// triggeredActions. An action without an entry in actionLinks opens nothing.
void FakeCleverTapTemplateContext::TriggerAction(const std::string& action) {
  triggeredActions.push_back(action);
  actionTriggered.Raise(action);
  if (const auto link = Find(actionLinks, action)) DeepLinks::Activate(*link);
}

std::string FakeCleverTapTemplateContext::GetString(const std::string& key) const {
  // A missing key and a stored empty text give the same answer here, unlike in GetInt and GetLong.
  return Find(strings, key).value_or(std::string());
}
std::string FakeCleverTapTemplateContext::GetFile(const std::string& key) const {
  return Find(files, key).value_or(std::string());
}
std::optional<std::int32_t> FakeCleverTapTemplateContext::GetInt(const std::string& key) const { return Find(ints, key); }
std::optional<std::int64_t> FakeCleverTapTemplateContext::GetLong(const std::string& key) const {
  return Find(longs, key);
}

// The shared path of the Define overloads. The default is copied into the record first and moved
// into the handle last; the other order would record a moved-from value.
std::shared_ptr<ICleverTapVar> FakeCleverTap::Add(const std::string& name, CleverTapValue defaultValue) {
  calls_.push_back("Define " + name);
  defines_.push_back({name, defaultValue});
  return std::make_shared<Var>(name, std::move(defaultValue), remote_);
}

std::shared_ptr<ICleverTapVar> FakeCleverTap::Define(const std::string& name, bool defaultValue) {
  return Add(name, CleverTapValue(defaultValue));
}
std::shared_ptr<ICleverTapVar> FakeCleverTap::Define(const std::string& name, std::int32_t defaultValue) {
  return Add(name, CleverTapValue(defaultValue));
}
std::shared_ptr<ICleverTapVar> FakeCleverTap::Define(const std::string& name, float defaultValue) {
  return Add(name, CleverTapValue(defaultValue));
}
std::shared_ptr<ICleverTapVar> FakeCleverTap::Define(const std::string& name, const std::string& defaultValue) {
  return Add(name, CleverTapValue(defaultValue));
}
std::shared_ptr<ICleverTapVar> FakeCleverTap::Define(const std::string& name,
                                                     const CleverTapValue::Dictionary& defaultValue) {
  return Add(name, CleverTapValue(defaultValue));
}

// Existing handles answer the new value at once, but VariablesChanged is not raised; that takes
// RaiseVariablesChanged() or a successful fetch.
void FakeCleverTap::SetRemoteValue(const std::string& name, CleverTapValue value) { (*remote_)[name] = std::move(value); }
void FakeCleverTap::ClearRemoteValues() { remote_->clear(); }

void FakeCleverTap::FetchVariables(FetchCallback callback) {
  calls_.push_back("FetchVariables");
  ++variablesFetches_;
  // Queued even when answered at once, because CompleteVariablesFetch takes its callback from the
  // queue.
  pendingVariables_.push_back(std::move(callback));
  if (!holdFetches_) CompleteVariablesFetch(fetchVariablesSucceeds);
}

void FakeCleverTap::FetchInApps(FetchCallback callback) {
  calls_.push_back("FetchInApps");
  ++inAppsFetches_;
  pendingInApps_.push_back(std::move(callback));
  if (!holdFetches_) CompleteInAppsFetch(fetchInAppsSucceeds);
}

bool FakeCleverTap::CompleteVariablesFetch(bool success) {
  if (pendingVariables_.empty()) return false;
  // Taken off the queue before anything runs, so a handler or callback that starts another fetch
  // finds the queue without this one. An empty callback still counts as a completed fetch.
  FetchCallback callback = std::move(pendingVariables_.front());
  pendingVariables_.pop_front();
  // The service announces the fetched values before it answers the fetch.
  if (success) variablesChanged_.Raise();
  if (callback) callback(success);
  return true;
}

// Works like CompleteVariablesFetch but raises no event; the callback is the only signal.
bool FakeCleverTap::CompleteInAppsFetch(bool success) {
  if (pendingInApps_.empty()) return false;
  FetchCallback callback = std::move(pendingInApps_.front());
  pendingInApps_.pop_front();
  if (callback) callback(success);
  return true;
}

void FakeCleverTap::ProfilePush(const CleverTapValue::Dictionary& properties) {
  calls_.push_back("ProfilePush");
  profilePushes_.push_back(properties);
}

void FakeCleverTap::RecordEvent(const std::string& name) {
  calls_.push_back("RecordEvent " + name);
  events_.push_back(name);
  // Taken out before any is presented: a handler may record events of its own.
  std::vector<CleverTapTemplateContextPtr> due;
  // Keeps the order of adding on both sides: with A for "Login", B for "Shop" and C for "Login",
  // recording "Login" takes out A then C and leaves B waiting.
  for (auto it = eventTemplates_.begin(); it != eventTemplates_.end();) {
    if (it->first != name) {
      ++it;
      continue;
    }
    due.push_back(std::move(it->second));
    it = eventTemplates_.erase(it);
  }
  // Held templates have already left eventTemplates_, so recording the same event again while
  // suspended does not add them twice.
  if (inAppsSuspended_) {
    for (auto& context : due) heldTemplates_.push_back(std::move(context));
    return;
  }
  Present(std::move(due));
}

void FakeCleverTap::PresentTemplateAtEvent(std::string event, CleverTapTemplateContextPtr context) {
  // Null contexts are dropped here, which lets Present call TemplateName() without a check.
  if (context) eventTemplates_.emplace_back(std::move(event), std::move(context));
}

// The line is logged before the event is raised, so calls made by a handler appear after it in
// Calls().
void FakeCleverTap::Present(std::vector<CleverTapTemplateContextPtr> contexts) {
  for (const auto& context : contexts) {
    calls_.push_back("PresentTemplate " + context->TemplateName());
    templatePresented_.Raise(context);
  }
}

void FakeCleverTap::RecordChargedEventWithDetailsAndItems(const CleverTapValue::Dictionary& details,
                                                          const std::vector<CleverTapValue::Dictionary>& items) {
  calls_.push_back("RecordChargedEventWithDetailsAndItems");
  chargedEvents_.push_back({details, items});
}

void FakeCleverTap::SuspendInAppNotifications() {
  calls_.push_back("SuspendInAppNotifications");
  // Affects only templates tied to an event; PresentTemplate raises its event regardless of this
  // flag.
  inAppsSuspended_ = true;
}

void FakeCleverTap::ResumeInAppNotifications() {
  calls_.push_back("ResumeInAppNotifications");
  inAppsSuspended_ = false;
  // The flag is cleared and the held list emptied before the first handler runs, so an event
  // recorded by a handler presents its templates immediately and no held template is presented
  // twice.
  Present(std::exchange(heldTemplates_, {}));
}

void FakeCleverTap::InitializeInbox() {
  calls_.push_back("InitializeInbox");
  inboxInitialized_ = true;
}

void FakeCleverTap::SetOptOut(bool enabled, bool allowSystemEvents) {
  // Logs both flags as words in argument order, for example "SetOptOut true false".
  calls_.push_back(std::string("SetOptOut ") + Text(enabled) + " " + Text(allowSystemEvents));
  optOut_ = enabled;
  allowSystemEvents_ = allowSystemEvents;
}

void FakeCleverTap::EnableDeviceNetworkInfoReporting(bool enabled) {
  calls_.push_back(std::string("EnableDeviceNetworkInfoReporting ") + Text(enabled));
  networkInfo_ = enabled;
}

void FakeCleverTap::EnablePersonalization() {
  calls_.push_back("EnablePersonalization");
  personalization_ = true;
}

void FakeCleverTap::DisablePersonalization() {
  calls_.push_back("DisablePersonalization");
  personalization_ = false;
}

void FakeCleverTap::CreateNotificationChannel(const std::string& channelId, const std::string& channelName,
                                              const std::string& channelDescription, std::int32_t importance,
                                              bool showBadge) {
  calls_.push_back("CreateNotificationChannel " + channelId);
  NotificationChannel channel{channelId, channelName, channelDescription, importance, showBadge};
  // Creating an existing channel again updates it, as the phone's channels do.
  const auto existing = std::find_if(channels_.begin(), channels_.end(),
                                     [&](const NotificationChannel& held) { return held.id == channelId; });
  // Replacing in place keeps the channel's position and leaves one entry per id.
  if (existing != channels_.end())
    *existing = std::move(channel);
  else
    channels_.push_back(std::move(channel));
}

void FakeCleverTap::DeleteNotificationChannel(const std::string& channelId) {
  calls_.push_back("DeleteNotificationChannel " + channelId);
  // The request is recorded even when no channel has this id.
  deletedChannels_.push_back(channelId);
  std::erase_if(channels_, [&](const NotificationChannel& held) { return held.id == channelId; });
}

}  // namespace Engine
