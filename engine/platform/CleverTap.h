#pragma once
// The marketing-automation service (CleverTap), as the client calls it: remote variables, the
// player's profile and events, fetches, in-app message suspension, notification channels, the inbox,
// privacy switches and the in-app templates it presents. The phone build links the service's library behind this interface; here FakeCleverTap
// (FakeCleverTap.h) stands in for it. Nothing installed in CleverTap() stands for a build without
// the service: callers then define nothing and keep their defaults.
//
//   auto service = Engine::CleverTap().Installed();
//   auto handle = service->Define("RV.Energy.isEnabled", true);   // registers the default
//   handle->Value();                    // the fetched value once there is one, else the default
//   service->VariablesChanged().Add([] { … });    // raised when fetched values arrive
//
// Values of dictionary variables are CleverTapValues: the service hands over a string-keyed
// dictionary whose nested dictionaries may come keyed by values of any kind (ObjectDictionary),
// which the client turns into its own string-keyed form.
//
// Threading: main thread only (notifications and fetch callbacks arrive on the main thread).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/Event.h"
#include "engine/platform/CleverTapInbox.h"
#include "engine/platform/PlatformServiceSlot.h"

namespace Engine {

// A value as the service holds it: null, bool, 32- or 64-bit integer, float, double, text, a list,
// a string-keyed dictionary or a dictionary keyed by values of any kind. Containers keep their
// order and are shared (a copy is cheap and immutable).
class CleverTapValue {
 public:
  using List = std::vector<CleverTapValue>;
  using Dictionary = std::vector<std::pair<std::string, CleverTapValue>>;
  using ObjectDictionary = std::vector<std::pair<CleverTapValue, CleverTapValue>>;

  CleverTapValue() = default;
  CleverTapValue(bool value) : storage_(value) {}
  CleverTapValue(std::int32_t value) : storage_(value) {}
  CleverTapValue(std::int64_t value) : storage_(value) {}
  CleverTapValue(float value) : storage_(value) {}
  CleverTapValue(double value) : storage_(value) {}
  CleverTapValue(std::string value) : storage_(std::move(value)) {}
  CleverTapValue(const char* value) : storage_(std::string(value)) {}
  CleverTapValue(List list);
  CleverTapValue(Dictionary dictionary);
  CleverTapValue(ObjectDictionary dictionary);

  bool IsNull() const noexcept { return storage_.index() == 0; }

  // The held value when it is exactly a T (bool, int32_t, int64_t, float, double, std::string,
  // List, Dictionary, ObjectDictionary), else nullptr. Valid while this value or a copy lives.
  template <class T>
  const T* If() const noexcept {
    if constexpr (std::is_same_v<T, List> || std::is_same_v<T, Dictionary> || std::is_same_v<T, ObjectDictionary>) {
      const auto* held = std::get_if<std::shared_ptr<const T>>(&storage_);
      return held ? held->get() : nullptr;
    } else {
      return std::get_if<T>(&storage_);
    }
  }

  // Whether both hold the same kind (both null, both texts, both string-keyed dictionaries …).
  bool SameKind(const CleverTapValue& other) const noexcept { return storage_.index() == other.storage_.index(); }

 private:
  std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string, std::shared_ptr<const List>,
               std::shared_ptr<const Dictionary>, std::shared_ptr<const ObjectDictionary>>
      storage_;
};

// A defined variable, as the service returned it.
class ICleverTapVar {
 public:
  virtual ~ICleverTapVar() = default;
  virtual const std::string& Name() const = 0;
  // The current value: the fetched one once the service has one, else the default it was
  // defined with. Of the same kind as that default.
  virtual CleverTapValue Value() const = 0;
};

// An in-app template the service presents; the client shows it and answers through it. Arguments
// are the service's: GetString and GetFile give the empty text for a missing one, GetInt and GetLong
// give none. GetFile names a local file the service downloaded for the template.
class ICleverTapTemplateContext {
 public:
  virtual ~ICleverTapTemplateContext() = default;
  virtual const std::string& TemplateName() const = 0;
  virtual void SetPresented() = 0;
  virtual void SetDismissed() = 0;
  virtual void TriggerAction(const std::string& name) = 0;
  virtual std::string GetString(const std::string& name) const = 0;
  virtual std::string GetFile(const std::string& name) const = 0;
  virtual std::optional<std::int32_t> GetInt(const std::string& name) const = 0;
  virtual std::optional<std::int64_t> GetLong(const std::string& name) const = 0;
};
using CleverTapTemplateContextPtr = std::shared_ptr<ICleverTapTemplateContext>;

// The device inbox is ICleverTapInbox (CleverTapInbox.h).
class ICleverTap : public virtual ICleverTapInbox {
 public:
  // Called once with whether the fetch succeeded.
  using FetchCallback = std::function<void(bool success)>;

  virtual ~ICleverTap() = default;

  // Registers a variable with its default and returns its handle.
  virtual std::shared_ptr<ICleverTapVar> Define(const std::string& name, bool defaultValue) = 0;
  virtual std::shared_ptr<ICleverTapVar> Define(const std::string& name, std::int32_t defaultValue) = 0;
  virtual std::shared_ptr<ICleverTapVar> Define(const std::string& name, float defaultValue) = 0;
  virtual std::shared_ptr<ICleverTapVar> Define(const std::string& name, const std::string& defaultValue) = 0;
  virtual std::shared_ptr<ICleverTapVar> Define(const std::string& name, const CleverTapValue::Dictionary& defaultValue) = 0;
  // A text literal is a text default, never a bool one.
  std::shared_ptr<ICleverTapVar> Define(const std::string& name, const char* defaultValue) {
    return Define(name, std::string(defaultValue));
  }

  // Raised when fetched variable values have arrived.
  virtual Event<>& VariablesChanged() = 0;

  // Start a fetch of the variables / the in-app messages; the callback hears how it ended.
  virtual void FetchVariables(FetchCallback callback) = 0;
  virtual void FetchInApps(FetchCallback callback) = 0;

  // The service merges the properties into the player's profile.
  virtual void ProfilePush(const CleverTapValue::Dictionary& properties) = 0;
  virtual void RecordEvent(const std::string& name) = 0;
  virtual void RecordChargedEventWithDetailsAndItems(const CleverTapValue::Dictionary& details,
                                                     const std::vector<CleverTapValue::Dictionary>& items) = 0;

  // In-app messages are held back while suspended.
  virtual void SuspendInAppNotifications() = 0;
  virtual void ResumeInAppNotifications() = 0;

  virtual void InitializeInbox() = 0;

  virtual void SetOptOut(bool enabled, bool allowSystemEvents) = 0;
  virtual void EnableDeviceNetworkInfoReporting(bool enabled) = 0;
  virtual void EnablePersonalization() = 0;
  virtual void DisablePersonalization() = 0;

  virtual void CreateNotificationChannel(const std::string& channelId, const std::string& channelName,
                                         const std::string& channelDescription, std::int32_t importance,
                                         bool showBadge) = 0;
  virtual void DeleteNotificationChannel(const std::string& channelId) = 0;

  // The folder the service downloads template files into (GetFile names files there).
  virtual std::string TemplateFileFolder() const = 0;

  // Raised when the service presents / closes one of the client's in-app templates.
  virtual Event<const CleverTapTemplateContextPtr&>& TemplatePresented() = 0;
  virtual Event<const CleverTapTemplateContextPtr&>& TemplateClosed() = 0;
  // Raised when the player opened a push; the payload as text.
  virtual Event<const std::string&>& PushOpened() = 0;
};

PlatformServiceSlot<ICleverTap>& CleverTap();

}  // namespace Engine
