#pragma once
// The analytics client that stands in for the maker's library: it records every call in order and
// answers as the test scripts it. Nothing leaves the process.
//
//   auto client = std::make_shared<Engine::FakePharlo>(/*seed=*/7);
//   Engine::Pharlo::SetInstance(client);
//   ... code under test queues events ...
//   client->Queued();               // {{"init", "{...}"}, {"client_init", "{...}"}}
//   client->Calls();                // {"UserId=42", "Start", "SessionId=...", ...}
//
// TransmitWithResponse is answered at once with the next scripted response; with none scripted the
// callback waits until AnswerPendingTransmissions (a service that has not answered yet).
//
// ShouldQueue follows the client's rule (true for 100, else a uniform draw 0..99 below the
// percentage) with a generator seeded by the test, and records each draw.
//
// Main thread only. The environment's keys given to Setup are kept for the test to read and are
// never written to any log or call list.
#include <cstdint>
#include <deque>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/platform/Pharlo.h"
#include "engine/platform/PharloLogger.h"

namespace Engine {

class FakePharlo : public IPharlo {
 public:
  struct Event {
    std::string eventType;
    std::string json;
    bool operator==(const Event&) const = default;
  };

  explicit FakePharlo(std::uint32_t seed = 0) : _random(seed) {}

  // ---- IPharlo ------------------------------------------------------------------------------
  PharloLogger& Logger() override { return _logger; }
  std::string UserId() const override { return _userId; }
  void UserId(std::string userId) override;
  void SessionId(std::string sessionId) override;
  bool ShouldPublishHttpRequestInfo() const override { return _shouldPublishHttpRequestInfo; }
  void Setup(std::shared_ptr<const Pharlo::EnvironmentProperties> environmentProperties) override;
  void Start() override;
  void Stop() override;
  void TransmitWithResponse(std::string eventType, std::string json,
                            Pharlo::TransmitResponseCallback transmitResponseDelegate) override;
  bool Queue(std::string eventType, std::string json) override;
  bool ShouldQueue(std::uint32_t queuePercentage) override;

  // ---- What was recorded ----------------------------------------------------------------------
  // Queued events in order.
  const std::vector<Event>& Queued() const { return _queued; }
  // Transmitted events in order, answered or not.
  const std::vector<Event>& Transmitted() const { return _transmitted; }
  // "Setup", "Start", "Stop", "UserId=<id>", "SessionId=<id>" in call order.
  const std::vector<std::string>& Calls() const { return _calls; }
  // The environment of the last Setup (null before any, or when Setup was given none).
  std::shared_ptr<const Pharlo::EnvironmentProperties> Environment() const { return _environment; }
  const std::string& CurrentSessionId() const { return _sessionId; }
  // The draws ShouldQueue made, in order (none for 100).
  const std::vector<std::int32_t>& Draws() const { return _draws; }
  void ClearRecords();

  // ---- Scripting ------------------------------------------------------------------------------
  void ScriptTransmitResponse(Pharlo::TransmitResponse response) { _scriptedResponses.push_back(std::move(response)); }
  size_t PendingTransmissionCount() const { return _pending.size(); }
  // Answers every waiting transmission with `response`, in order.
  void AnswerPendingTransmissions(const Pharlo::TransmitResponse& response);
  void SetQueueAnswer(bool accepted) { _queueAnswer = accepted; }
  void SetShouldPublishHttpRequestInfo(bool publish) { _shouldPublishHttpRequestInfo = publish; }

 private:
  PharloLogger _logger;
  std::mt19937 _random;
  std::string _userId;
  std::string _sessionId;
  std::shared_ptr<const Pharlo::EnvironmentProperties> _environment;
  std::vector<Event> _queued;
  std::vector<Event> _transmitted;
  std::vector<std::string> _calls;
  std::vector<std::int32_t> _draws;
  std::deque<Pharlo::TransmitResponse> _scriptedResponses;
  std::vector<Pharlo::TransmitResponseCallback> _pending;
  bool _queueAnswer = true;
  bool _shouldPublishHttpRequestInfo = false;
};

}  // namespace Engine
