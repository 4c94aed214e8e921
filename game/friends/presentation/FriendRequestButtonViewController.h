#pragma once
// The standalone friend-request button's screen part (FriendRequestButton.h): the screen that holds
// it tells it the other user (SetUserId) and fades its canvas group in. Main thread.
#include <cstdint>
#include <optional>

#include "engine/async/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "framework/presentation/screens/ViewController.h"
#include "game/friends/presentation/FriendRequestButton.h"

namespace VNT::Friends {

class FriendRequestButtonViewController
    : public Orvex::Presentation::ViewController<FriendRequestButtonView, IFriendRequestButtonView, IFriendRequestButtonPresenter> {
  using Base = Orvex::Presentation::ViewController<FriendRequestButtonView, IFriendRequestButtonView, IFriendRequestButtonPresenter>;

 public:
  // Stores the id; once the screen has loaded, loads the relation with that user at once.
  void SetUserId(std::int64_t userId);
  // The other user, once told.
  std::optional<std::int64_t> userId() const noexcept { return _userId; }
  Engine::CanvasGroup* canvasGroup() const { return _canvasGroup.get(); }

  void ViewDidLoad() override;
  void AddListeners() override;
  void RemoveListeners() override;

  // ---- Editor data ------------------------------------------------------------------------------
  Engine::ComponentRef<Engine::CanvasGroup> _canvasGroup;

 private:
  void Load(std::int64_t userId);
  void HandleOnButtonClicked();

  std::optional<std::int64_t> _userId;
  bool _didLoad = false;
  std::optional<std::uint64_t> _clickToken;
  Engine::Task<void> _operation;
};

}  // namespace VNT::Friends
