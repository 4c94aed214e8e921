#pragma once
// A multicast notification (the engine's scene-loaded/unloaded events, lifecycle notifications).
// Handlers run in the order they were added; a handler may add or remove handlers while the event
// is raised: the raise works on a snapshot. Not thread-safe: raise and subscribe on the main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;
  using Token = std::uint64_t;

  Token Add(Handler handler) {
    Token token = ++lastToken_;
    handlers_.push_back({token, std::make_shared<Handler>(std::move(handler))});
    return token;
  }

  void Remove(Token token) {
    std::erase_if(handlers_, [token](const Slot& s) { return s.token == token; });
  }

  void Raise(Args... args) const {
    if (handlers_.empty()) return;
    auto snapshot = handlers_;
    for (const auto& slot : snapshot) (*slot.handler)(args...);
  }

  size_t Count() const noexcept { return handlers_.size(); }
  void Clear() { handlers_.clear(); }

 private:
  struct Slot {
    Token token;
    std::shared_ptr<Handler> handler;
  };
  std::vector<Slot> handlers_;
  Token lastToken_ = 0;
};

}  // namespace Engine
