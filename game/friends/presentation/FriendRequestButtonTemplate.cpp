/*
 * Builds the friend-request button in code: a part under the given parent carries the view, a
 * titled button hangs below that part, and the view receives one text entry per state plus the
 * identifiers of its two limit settings.
 */
#include "game/friends/presentation/FriendRequestButtonTemplate.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "game/friends/presentation/FriendRequestButton.h"
#include "game/ui/templates/TemplateParts.h"

namespace VNT::Friends {

FriendRequestButtonView* MakeFriendRequestButton(const char* name, Engine::GameObject* parent) {
  using namespace VNT::UI::Templates;
  using State = IFriendRequestButtonView::State;
  auto object = Part(name, parent);
  auto view = object->AddComponent<FriendRequestButtonView>();
  view->button = MakeTitledButton("Button", object.get());
  const std::pair<State, const char*> states[] = {
      {State::CreateRequest, "Button_Add"},         {State::AcceptRequest, "Button_Accept"},
      {State::RejectRequest, "Button_Decline"},     {State::CancelRequest, "Button_Cancel"},
      {State::DeleteFriend, "Button_Remove"},       {State::MaxFriendsReached, "Button_MaxFriends"},
      {State::MaxFriendSentRequestsReached, "Button_MaxRequests"}};
  // Entries are appended in table order, and each ties a state to a key under "Friends";
  // CancelRequest, for one, gets "Button_Cancel".
  for (const auto& [state, key] : states)
    view->_stateData.push_back({.state = state, .localizedString = Engine::LocalizedString("Friends", key)});
  view->_maxFriendsSettingIndentifier.identifier = "MaxFriends";
  view->_maxFriendRequestSettingIdentifier.identifier = "MaxFriendRequests";
  return view.get();
}

}  // namespace VNT::Friends
