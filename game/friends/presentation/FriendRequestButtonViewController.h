#pragma once
// The friend-request button of another user's screens, in its least form: it is told the other
// user (SetUserId) and keeps the id; the screen that holds it fades its canvas group in. Loading the
// request state and sending a request come with the friend screens. Main thread.
#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"

namespace VNT::Friends {

class FriendRequestButtonViewController : public Engine::Component {
 public:
  void SetUserId(std::int64_t userId) { _userId = userId; }
  // The other user, once told.
  std::optional<std::int64_t> userId() const noexcept { return _userId; }
  Engine::CanvasGroup* canvasGroup() const { return _canvasGroup.get(); }

  // ---- Editor data ------------------------------------------------------------------------------
  Engine::ComponentRef<Engine::CanvasGroup> _canvasGroup;

 private:
  std::optional<std::int64_t> _userId;
};

}  // namespace VNT::Friends
