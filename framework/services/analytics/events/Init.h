#pragma once
// The "init" event: the start of a session, with the accounts the player signed in with. Fill first
// gives an unset `Platform` the running platform's name (PharloDefaults::Platform).
//
// Setters, Fill and Serialize behave as PharloEvent.h describes. The fields, in their order (checked:
// Fill warns when it is unset; max: Fill warns above that many UTF-16 code units):
//   `ConnectedAccounts`          "connected_accounts"           required list, checked
//   `LoginType`                  "login_type"                   required text, checked, max 50
//   `Platform`                   "platform"                     required text, checked
#include <cstdint>
#include <optional>
#include <string>

#include "framework/services/analytics/PharloEvent.h"

namespace Orvex::Analytics::PharloEvents {

class Init : public PharloEvent {
 public:
  Init();

  const PharloValueList& ConnectedAccounts() const { return Get<PharloValueList>(kConnectedAccounts); }
  void ConnectedAccounts(std::optional<PharloValueList> value) { SetList(kConnectedAccounts, std::move(value)); }
  bool IsConnectedAccountsSet() const { return IsSet(kConnectedAccounts); }

  const std::string& LoginType() const { return Get<std::string>(kLoginType); }
  void LoginType(std::optional<std::string> value) { SetText(kLoginType, std::move(value)); }
  bool IsLoginTypeSet() const { return IsSet(kLoginType); }

  const std::string& Platform() const { return Get<std::string>(kPlatform); }
  void Platform(std::optional<std::string> value) { SetText(kPlatform, std::move(value)); }
  bool IsPlatformSet() const { return IsSet(kPlatform); }

 private:
  static const PharloEventSchema& Schema();
  static void FillWithDefaults(std::shared_ptr<PharloEventData> data, std::function<void()> continuation);

  enum Field : std::size_t { kConnectedAccounts, kLoginType, kPlatform };
};

}  // namespace Orvex::Analytics::PharloEvents
