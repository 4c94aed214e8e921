/*
 * Records events and client calls in memory and answers transmissions from a scripted queue. When
 * no response is scripted, the callback is parked until AnswerPendingTransmissions.
 */
#include "engine/platform/FakePharlo.h"

namespace Engine {

void FakePharlo::UserId(std::string userId) {
  _calls.push_back("UserId=" + userId);
  _userId = std::move(userId);
}

void FakePharlo::SessionId(std::string sessionId) {
  _calls.push_back("SessionId=" + sessionId);
  _sessionId = std::move(sessionId);
}

void FakePharlo::Setup(std::shared_ptr<const Pharlo::EnvironmentProperties> environmentProperties) {
  _calls.emplace_back("Setup");
  _environment = std::move(environmentProperties);
}

void FakePharlo::Start() {
  _calls.emplace_back("Start");
}

void FakePharlo::Stop() {
  _calls.emplace_back("Stop");
}

void FakePharlo::TransmitWithResponse(std::string eventType, std::string json,
                                      Pharlo::TransmitResponseCallback transmitResponseDelegate) {
  _transmitted.push_back({std::move(eventType), std::move(json)});
  if (_scriptedResponses.empty()) {
    _pending.push_back(std::move(transmitResponseDelegate));
    return;
  }
  auto response = std::move(_scriptedResponses.front());
  // Removed before the callback runs, so a callback that transmits again gets the following
  // response.
  _scriptedResponses.pop_front();
  if (transmitResponseDelegate) transmitResponseDelegate(response);
}

void FakePharlo::AnswerPendingTransmissions(const Pharlo::TransmitResponse& response) {
  // A callback may transmit again: answer only the ones waiting now.
  auto waiting = std::move(_pending);
  _pending.clear();
  for (auto& callback : waiting)
    if (callback) callback(response);
}

bool FakePharlo::Queue(std::string eventType, std::string json) {
  _queued.push_back({std::move(eventType), std::move(json)});
  return _queueAnswer;
}

bool FakePharlo::ShouldQueue(std::uint32_t queuePercentage) {
  // Returns without drawing, so the generator does not advance and later draws stay the same for a
  // given seed.
  if (queuePercentage == 100) return true;
  const std::int32_t draw = std::uniform_int_distribution<std::int32_t>(0, 99)(_random);
  _draws.push_back(draw);
  // At 30, draws 0 to 29 pass and 30 to 99 do not; at 0 nothing passes.
  return static_cast<std::uint32_t>(draw) < queuePercentage;
}

// Clears the records only: waiting callbacks, scripted responses, the ids and the environment
// stay.
void FakePharlo::ClearRecords() {
  _queued.clear();
  _transmitted.clear();
  _calls.clear();
  _draws.clear();
}

}  // namespace Engine
