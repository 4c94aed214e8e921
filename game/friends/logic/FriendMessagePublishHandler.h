#pragma once
// The friends' message handler: after every completed run of its action it publishes a new TMessage
// on the default bus with the action's output in `Field`, also when the output is none. The
// framework's publish handler skips a run without an output; the friends' listeners are told of
// every completed operation and decide themselves what a message without a friend means.
#include "engine/async/Task.h"
#include "framework/actions/ScriptableAction.h"
#include "framework/core/bus/MessageBus.h"

namespace VNT::Friends {

template <class TMessage, class TOutput, TOutput TMessage::*Field>
class FriendMessagePublishHandler final : public Orvex::Actions::IScriptableActionHandler<TOutput> {
 public:
  FriendMessagePublishHandler() : _messageBus(Orvex::Core::MessageBus::Default()) {}

  Engine::Task<void> HandleAsync(TOutput output) override {
    TMessage message{};
    message.*Field = std::move(output);
    _messageBus->Publish(message);
    return Engine::CompletedTask();
  }

 private:
  std::shared_ptr<Orvex::Core::IMessageBus> _messageBus;
};

}  // namespace VNT::Friends
