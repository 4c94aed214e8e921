/*
 * Holds the driver's shared helpers: the session's lifetime, flushed output lines, first-failure
 * bookkeeping, exception-to-text conversion and clock conversions.
 */
#include "main/driver/Session.h"

#include <cstdio>

#include "engine/base/Exceptions.h"
#include "engine/net/HTTPRequest.h"
#include "framework/content/presentation/collectibles/CollectiblePresentation.h"
#include "framework/core/api/ApiExceptions.h"
#include "framework/core/config/EnvironmentProfiles.h"
#include "framework/presentation/navigation/DeeplinkCollection.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "tools/standin/StandInServer.h"

namespace VNT::Driver {

// Only the address is kept, so the options must outlive the session.
Session::Session(const Options& options) : options(&options) {}

// Defined here because destroying the unique_ptr needs StandInServer complete, and the header only
// forward-declares it.
Session::~Session() = default;

void Print(const std::string& line) {
  std::fprintf(stdout, "vnt: %s\n", line.c_str());
  std::fflush(stdout);
}

void Fail(Session& session, std::string text) {
  // An empty text does not count as a failure, so a later call can still set one.
  if (!session.failureText.empty()) return;
  session.failureText = std::move(text);
}

std::string ErrorText(const std::exception_ptr& failure) {
  // The failure must not be null; the first matching handler wins, so specific types come first.
  try {
    std::rethrow_exception(failure);
  } catch (const Engine::HTTPTransportException& e) {
    return e.StatusCode ? e.Message() + " (status " + std::to_string(e.StatusCode) + ")" : e.Message();
  } catch (const Orvex::Core::ApiValidationException& e) {
    return "the server refused the request: " + e.errorCode().value_or("no code");
  } catch (const Engine::Exception& e) {
    return e.Message();
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown failure";
  }
}

long Milliseconds(Clock::duration duration) {
  // Truncates toward zero: 1.9 ms gives 1.
  return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(duration).count());
}

Clock::duration Seconds(double seconds) {
  return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

}  // namespace VNT::Driver
