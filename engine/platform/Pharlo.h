#pragma once
// The maker's analytics client (Pharlo), as the client code calls it. The phone build links the
// maker's library behind this interface; here FakePharlo (FakePharlo.h) stands in for it and
// records what it was given.
//
// One client serves the whole process, reached through the holder:
//
//   Engine::Pharlo::SetInstance(std::make_shared<Engine::FakePharlo>());   // a test, or start-up
//   if (auto client = Engine::Pharlo::Instance()) client->Queue("session", "{\"session_length\":62}");
//
// What the client does with a queued event (batching, signing with the environment's key, storing
// across runs, sending) is its own business: Queue returns at once and sending happens later.
//
// Threading: the client, its holder and its logger are used on the main thread only; a client
// answers TransmitWithResponse on the main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Engine {

class PharloLogger;

namespace Pharlo {

// The keys of one service environment: the API key names the game to the service, the signing
// key (HMAC) signs the client's event packages. The signing key is a secret: it is never logged,
// shown or written out by the client code.
struct EnvironmentProperties {
  EnvironmentProperties(std::string apiKey, std::string hmacKey)
      : ApiKey(std::move(apiKey)), HmacKey(std::move(hmacKey)) {}
  std::string ApiKey;
  std::string HmacKey;
};

enum class TransmitResponseError : std::int32_t {
  None = 0,
  FailedToParseResponseFromServer = 1,
  FailedToTransmit = 2,
  InvalidRequest = 3,
  FailedToTransmitPendingUserId = 4,
  FailedToCreateEventBeforeTransmitting = 5,
};

// The service's answer to one transmitted event.
struct TransmitResponse {
  TransmitResponseError Error = TransmitResponseError::None;
  std::string Response;
  bool operator==(const TransmitResponse&) const = default;
};

using TransmitResponseCallback = std::function<void(const TransmitResponse&)>;

// The client library's own version (four parts) and the engine it was built for.
inline constexpr const char* kClientVersion = "1.4.2.0";
inline constexpr const char* kEngineName = "Headless";

}  // namespace Pharlo

class IPharlo {
 public:
  virtual ~IPharlo() = default;

  virtual PharloLogger& Logger() = 0;
  virtual std::string UserId() const = 0;
  virtual void UserId(std::string userId) = 0;
  virtual void SessionId(std::string sessionId) = 0;
  virtual bool ShouldPublishHttpRequestInfo() const = 0;
  // `environmentProperties` may be null (an environment that was not found).
  virtual void Setup(std::shared_ptr<const Pharlo::EnvironmentProperties> environmentProperties) = 0;
  virtual void Start() = 0;
  virtual void Stop() = 0;
  // Sends one event now; `transmitResponseDelegate` hears the service's answer on the main thread.
  virtual void TransmitWithResponse(std::string eventType, std::string json,
                                    Pharlo::TransmitResponseCallback transmitResponseDelegate) = 0;
  // Takes one event for a later package; returns at once.
  virtual bool Queue(std::string eventType, std::string json) = 0;
  // True for 100; otherwise whether a uniform draw from 0 to 99 is below `queuePercentage`.
  virtual bool ShouldQueue(std::uint32_t queuePercentage) = 0;
};

namespace Pharlo {
// The process-wide client, or null when none was installed (then nothing is sent or logged).
std::shared_ptr<IPharlo> Instance();
void SetInstance(std::shared_ptr<IPharlo> client);
}  // namespace Pharlo

}  // namespace Engine
