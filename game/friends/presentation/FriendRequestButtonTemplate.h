#pragma once
// The friend-request button as the screen templates make it (the editor's prefab): a titled button
// "Button" with the title and colour of each of the seven states and the two limit settings
// ("MaxFriends", "MaxFriendRequests"). The list cells and the franchise comparison use the same one.
namespace Engine {
class GameObject;
}

namespace VNT::Friends {

class FriendRequestButtonView;

// The button view on a new part `name` under `parent`.
FriendRequestButtonView* MakeFriendRequestButton(const char* name, Engine::GameObject* parent);

}  // namespace VNT::Friends
