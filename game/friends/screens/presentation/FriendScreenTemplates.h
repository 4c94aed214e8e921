#pragma once
// The friends' screen templates, made in code where the game has editor templates, registered by the
// module entry under the keys their definitions name:
//   "MainTabFriends"       the main tab's social grid page with the friends tile, which opens
//   "FriendTab"            the friends screen (own id with copy, the user-id search with paste, the
//                          reward panel) and its three tabs:
//   "FriendList"           the ranked friend list (a count header, a row per friend),
//   "FriendSuggestedList"  the suggestions with their request buttons,
//   "FriendRequestList"    the received requests (accept, reject) and the sent ones (cancel);
//   "FriendDuelMatchList"  the played friend duels, one side per tab (home, away), a row opening
//                          its match report;
//   "FriendDuel"           the friend duel screen (a row per friend with its record, compare and
//                          the two plays, the add-friend entry, the played-duels button), opened
//                          by the duel tile of "MainTabFriends";
//   "FriendInvite"         the invite screen: the invite milestones (each its reward, its text and
//                          the current-milestone mark), a row claimable while its reward waits,
//                          and the share button; opened by its link "vnt://friendinvite";
//   "ReportUser"           the report screen: the reported user's and franchise's names, the
//                          description and the send button; opened by the franchise comparison's
//                          report buttons.
// Each sets the parts the views read and takes touches as a screen made in code does.
#include <memory>

namespace Engine {
class GameObject;
}

namespace VNT::Friends {

inline constexpr const char* kSocialGridTemplate = "MainTabFriends";
inline constexpr const char* kFriendTabTemplate = "FriendTab";
inline constexpr const char* kFriendListTemplate = "FriendList";
inline constexpr const char* kFriendSuggestedListTemplate = "FriendSuggestedList";
inline constexpr const char* kFriendRequestListTemplate = "FriendRequestList";
inline constexpr const char* kFriendDuelMatchListTemplate = "FriendDuelMatchList";
inline constexpr const char* kFriendDuelTemplate = "FriendDuel";
inline constexpr const char* kFriendInviteTemplate = "FriendInvite";
inline constexpr const char* kReportUserTemplate = "ReportUser";

std::shared_ptr<Engine::GameObject> MakeSocialGridTemplate();
std::shared_ptr<Engine::GameObject> MakeFriendTabTemplate();
std::shared_ptr<Engine::GameObject> MakeFriendListTemplate();
std::shared_ptr<Engine::GameObject> MakeFriendSuggestedListTemplate();
std::shared_ptr<Engine::GameObject> MakeFriendRequestListTemplate();
std::shared_ptr<Engine::GameObject> MakeFriendDuelMatchListTemplate();
std::shared_ptr<Engine::GameObject> MakeFriendDuelTemplate();
std::shared_ptr<Engine::GameObject> MakeFriendInviteTemplate();
std::shared_ptr<Engine::GameObject> MakeReportUserTemplate();

// Registers the templates above under their keys.
void RegisterFriendScreenTemplates();

}  // namespace VNT::Friends
