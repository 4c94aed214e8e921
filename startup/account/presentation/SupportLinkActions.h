#pragma once
// The addresses of the support desk's web forms, for the external browser.
//
// Support (SupportURLGetAction, input: the player's description): the settings asset's supportUrl
// (a form address that already carries a query), "&", then these fields joined with "&", each
// key "=" value with the value escaped as URI data (everything but letters, digits, "-", "_",
// ".", "~" becomes "%XX" per UTF-8 byte, upper-case hexadecimal):
//   tf_18130133404689 "in-game_yes", tf_22859591 "channel_mobile", tf_18289699452049 the device
//   model, tf_18198864602897 the application version, tf_18289813304209 the OS code (below),
//   tf_18198822879761 the OS description, tf_18199724658577 the country code (ICountryCodeGetAction),
//   tf_9861188015121 the franchise's name, tf_9861118174609 the user's name, tf_22867176 the user's
//   id, tf_description the input.
// An empty value stays as a field with nothing after "=". Without a current user or franchise the
// run fails with InvalidOperationException; a failing country-code action fails it with its error.
//
// Feedback (FeedbackURLGetAction, input: the text): feedbackUrl + "&tf_description=" + the text.
//
// OS codes: desktop players, the web player and the Xbox One "ig_device_computer"; iPhone
// "ig_device_ios"; Android "ig_device_android"; anything else "ig_device_other".
#include <memory>
#include <string>
#include <string_view>

#include "startup/account/presentation/AccountSessionVariables.h"
#include "engine/core/Runtime.h"
#include "framework/actions/ScriptableAction.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/services/authentication/logic/CountryCodeGetAction.h"

namespace VNT::Account {

std::string MapPlatformToOSCode(Engine::RuntimePlatform platform);
// `text` escaped as URI data (RFC 3986 unreserved bytes kept).
std::string EscapeDataString(std::string_view text);

class ISupportURLGetAction : public virtual Orvex::Actions::IScriptableActionInputOutput<std::string, std::string> {};
class IFeedbackURLGetAction : public virtual Orvex::Actions::IScriptableActionInputOutput<std::string, std::string> {};

class SupportURLGetAction final : public Orvex::Actions::ScriptableActionInputOutput<std::string, std::string>,
                                  public ISupportURLGetAction {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Authentication::ICountryCodeGetAction, IFranchise, IUser>;
  SupportURLGetAction(std::shared_ptr<Orvex::Authentication::ICountryCodeGetAction> countryCode,
                      std::shared_ptr<IFranchise> franchise, std::shared_ptr<IUser> user)
      : _countryCode(std::move(countryCode)), _franchise(std::move(franchise)), _user(std::move(user)) {}

 protected:
  Engine::Task<std::string> GenerateOutputAsync(std::string description) override;

 private:
  std::shared_ptr<Orvex::Authentication::ICountryCodeGetAction> _countryCode;
  std::shared_ptr<IFranchise> _franchise;
  std::shared_ptr<IUser> _user;
};

// Receives the country-code action and the user like the support action, and uses neither.
class FeedbackURLGetAction final : public Orvex::Actions::ScriptableActionInputOutput<std::string, std::string>,
                                   public IFeedbackURLGetAction {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Authentication::ICountryCodeGetAction, IUser>;
  FeedbackURLGetAction(std::shared_ptr<Orvex::Authentication::ICountryCodeGetAction>, std::shared_ptr<IUser>) {}

 protected:
  Engine::Task<std::string> GenerateOutputAsync(std::string text) override;
};

}  // namespace VNT::Account
