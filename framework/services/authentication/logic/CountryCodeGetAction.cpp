/*
 * Finds the player's country by asking a configured web service, and turns failures into a fixed
 * fallback code. GenerateOutputAsync passes the settings to Lookup, which has CountryAddress build
 * and check the URL, sends the request and waits for its callback, then lets ParseCountryCode
 * judge the body. The helpers report problems by throwing or by an empty optional, and Lookup
 * alone converts these into the fallback. The settings asset's loading is here too.
 */
#include "framework/services/authentication/logic/CountryCodeGetAction.h"

#include <algorithm>
#include <chrono>

#include "engine/async/TaskCompletionSource.h"
#include "engine/content/AssetReader.h"
#include "engine/net/HTTPRequest.h"
#include "framework/core/foundation/Log.h"
#include "framework/services/authentication/logic/CountryCodeSettings.h"

namespace Orvex::Authentication {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

// Throws on an unusable address. Its call sits inside Lookup's try block, so the exception becomes
// the fallback code and no request is sent.
std::string CountryAddress(const std::string& serviceAddress) {
  if (serviceAddress.empty()) throw Engine::InvalidOperationException("No IP-geolocation service is configured.");
  // Trailing slashes are all removed, so an address ending in "//" still gets exactly one slash
  // before "country".
  std::string address = serviceAddress;
  while (!address.empty() && address.back() == '/') address.pop_back();
  address += "/country";
  auto uri = Engine::Uri::Parse(address);
  if (uri.scheme != "https" && !(uri.scheme == "http" && uri.IsLoopback()))
    throw Engine::InvalidOperationException("The IP-geolocation service must be reached over https.");
  return address;
}

Engine::Task<std::string> Lookup(std::string serviceAddress, std::int32_t timeoutSeconds) {
  try {
    auto request = std::make_shared<Engine::HTTPRequest>(CountryAddress(serviceAddress), Engine::HTTPMethods::Get);
    // Zero or negative seconds count as one. The product is computed in 64 bits: 3000000 seconds
    // make 3000000000 milliseconds, too many for 32 bits.
    const auto timeout = std::chrono::milliseconds(std::int64_t{std::max(timeoutSeconds, 1)} * 1000);
    request->Timeout = timeout;
    // The connect limit is only ever lowered, so connecting cannot be allowed more time than the
    // whole request.
    request->ConnectTimeout = std::min(request->ConnectTimeout, timeout);
    Engine::TaskCompletionSource<std::string> done;
    request->Callback = [done](Engine::HTTPRequest& r, Engine::HTTPResponse* response) {
      if (r.State() == Engine::HTTPRequestStates::Finished && response && response->IsSuccess() &&
          !response->Data.empty()) {
        done.TrySetResult(response->Data);
        return;
      }
      std::string error = response ? std::to_string(response->StatusCode) + " " + response->Message : "no response";
      done.TrySetException(Engine::HTTPTransportException("The country lookup failed: " + error));
    };
    request->Send();
    std::string body = co_await done.Task();
    request.reset();  // released in every case: the frame owns the only reference left
    auto code = ParseCountryCode(body);
    if (!code) throw Engine::FormatException("The country lookup answered no two-letter code.");
    co_return *code;
  } catch (const Engine::Exception& failure) {
    Core::Log::Warning(Core::LogChannel::Networking, std::string("Country code unknown: ") + failure.Message());
  } catch (const std::exception& failure) {
    Core::Log::Warning(Core::LogChannel::Networking, std::string("Country code unknown: ") + failure.what());
  }
  // Both handlers fall through to this line, so the awaiting caller gets an ordinary result and
  // the cause is found only in the log.
  co_return kUnknownCountryCode;
}

}  // namespace

std::optional<std::string> ParseCountryCode(std::string_view body) {
  while (!body.empty() && IsBlank(body.front())) body.remove_prefix(1);
  while (!body.empty() && IsBlank(body.back())) body.remove_suffix(1);
  // Only the ends were trimmed, so "U S" still has three characters and is refused.
  if (body.size() != 2) return std::nullopt;
  std::string code;
  for (char c : body) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    // Size counts bytes, so one accented letter in UTF-8 passes the length check as two bytes; it
    // is refused here because neither byte lies between 'a' and 'z'.
    if (c < 'a' || c > 'z') return std::nullopt;
    code += c;
  }
  return code;
}

Engine::Task<std::string> CountryCodeGetAction::GenerateOutputAsync() {
  // Missing settings give an empty address, which CountryAddress rejects, so the answer is the
  // fallback code.
  return Lookup(_settings ? _settings->serviceAddress() : std::string{},
                _settings ? _settings->timeoutSeconds() : CountryCodeSettings::kDefaultTimeoutSeconds);
}

void CountryCodeSettings::Deserialize(const Engine::AssetReader& fields) {
  _serviceAddress = fields.GetString("serviceAddress", "");
  _timeoutSeconds = fields.GetInt("timeoutSeconds", kDefaultTimeoutSeconds);
  // A stored value of 0 or less is replaced by the default, not raised to 1. Lookup keeps its own
  // lower limit, which also covers other implementations of the settings interface.
  if (_timeoutSeconds < 1) _timeoutSeconds = kDefaultTimeoutSeconds;
}

}  // namespace Orvex::Authentication
