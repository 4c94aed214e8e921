#pragma once
// A reminder: a local notification sent a fixed delay from now, held back while any reminder was
// scheduled less than this type's period ago. The moment of the last scheduled reminder is one
// stored preference, "T", shared by every reminder type on purpose: a reminder of any type holds
// back all of them until each one's own period has passed since then. The time (server clock, Unix
// seconds) is stored before the request is published; a held reminder publishes nothing, not even
// the cancellation that cancelPendingOnSchedule asks for. T is the deriving type. Main thread.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/content/AssetReader.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "framework/core/time/ServerDateTime.h"
#include "game/notifications/logic/LocalMobileNotificationDefinition.h"

namespace VNT::Notifications {

inline constexpr const char* kReminderTimePreference = "T";

template <class T>
class LocalMobileNotificationReminderDefinition : public LocalMobileNotificationDefinition {
 public:
  using LocalMobileNotificationDefinition::LocalMobileNotificationDefinition;
  using LocalMobileNotificationDefinition::Schedule;

  int32_t _delayBeforeSendingNotification = 0;  // seconds
  int64_t _canRescheduleAfterPeriod = 0;        // seconds

  void Deserialize(const Engine::AssetReader& fields) override {
    LocalMobileNotificationDefinition::Deserialize(fields);
    _delayBeforeSendingNotification = fields.GetInt("_delayBeforeSendingNotification", _delayBeforeSendingNotification);
    _canRescheduleAfterPeriod = fields.GetLong("_canRescheduleAfterPeriod", _canRescheduleAfterPeriod);
  }

  void Constructor(std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime,
                   std::shared_ptr<Orvex::Core::IPlayerPrefWrapper> playerPrefWrapper) {
    _serverDateTime = std::move(serverDateTime);
    _playerPrefWrapper = std::move(playerPrefWrapper);
  }

  void Schedule(std::string title, std::string body, Orvex::Core::StringDictionary data = Orvex::Core::StringDictionary()) {
    Schedule(std::move(title), std::move(body), _delayBeforeSendingNotification, std::move(data));
  }
  void Schedule(std::string title, std::string body, int32_t deliveryInSeconds,
                Orvex::Core::StringDictionary data = Orvex::Core::StringDictionary()) override {
    if (ShouldSchedule())
      LocalMobileNotificationDefinition::Schedule(std::move(title), std::move(body), deliveryInSeconds, std::move(data));
  }

  bool ShouldSchedule() {
    const int64_t now = _serverDateTime->GetCurrentTimestamp();
    if (_playerPrefWrapper->HasKey(kReminderTimePreference) &&
        now - _playerPrefWrapper->GetLong(kReminderTimePreference) < _canRescheduleAfterPeriod)
      return false;
    _playerPrefWrapper->SetLong(kReminderTimePreference, now);
    return true;
  }

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override {
    LocalMobileNotificationDefinition::CollectInjectionMethods(methods);
    methods.Add(&LocalMobileNotificationReminderDefinition::Constructor);
  }

  std::shared_ptr<Orvex::Core::IServerDateTime> _serverDateTime;
  std::shared_ptr<Orvex::Core::IPlayerPrefWrapper> _playerPrefWrapper;
};

}  // namespace VNT::Notifications
