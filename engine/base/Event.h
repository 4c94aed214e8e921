#pragma once
// A multicast notification (the engine's scene-loaded/unloaded events, lifecycle notifications).
// Handlers run in the order they were added; a handler may add or remove handlers while the event
// is raised: the raise works on a snapshot. The handler list is shared with the raises in progress
// and copied only when changed during one, so a raise allocates nothing. Not thread-safe: raise and
// subscribe on the main thread.
#include <algorithm>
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

  Event() = default;
  // A copy has its own handler list (the same handlers).
  Event(const Event& other) : lastToken_(other.lastToken_) {
    if (other.handlers_) handlers_ = std::make_shared<Slots>(*other.handlers_);
  }
  Event& operator=(const Event& other) {
    if (this != &other) {
      handlers_ = other.handlers_ ? std::make_shared<Slots>(*other.handlers_) : nullptr;
      lastToken_ = other.lastToken_;
    }
    return *this;
  }
  Event(Event&&) noexcept = default;
  Event& operator=(Event&&) noexcept = default;

  Token Add(Handler handler) {
    Token token = ++lastToken_;
    Writable().push_back({token, std::make_shared<Handler>(std::move(handler))});
    return token;
  }

  void Remove(Token token) {
    if (!handlers_) return;
    auto found = std::find_if(handlers_->begin(), handlers_->end(), [token](const Slot& s) { return s.token == token; });
    if (found == handlers_->end()) return;
    std::erase_if(Writable(), [token](const Slot& s) { return s.token == token; });
  }

  void Raise(Args... args) const {
    if (!handlers_ || handlers_->empty()) return;
    // The list as it is now; a handler that changes it makes the event write to a copy.
    const std::shared_ptr<const Slots> snapshot = handlers_;
    for (const auto& slot : *snapshot) (*slot.handler)(args...);
  }

  size_t Count() const noexcept { return handlers_ ? handlers_->size() : 0; }
  void Clear() {
    if (handlers_ && handlers_.use_count() > 1) handlers_.reset();
    else if (handlers_) handlers_->clear();
  }

 private:
  struct Slot {
    Token token;
    std::shared_ptr<Handler> handler;
  };
  using Slots = std::vector<Slot>;
  // The list to change: copied first while a raise still reads it.
  Slots& Writable() {
    if (!handlers_) handlers_ = std::make_shared<Slots>();
    else if (handlers_.use_count() > 1) handlers_ = std::make_shared<Slots>(*handlers_);
    return *handlers_;
  }
  std::shared_ptr<Slots> handlers_;
  Token lastToken_ = 0;
};

}  // namespace Engine
