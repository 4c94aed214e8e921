#pragma once
// The leaderboard screen's template, made in code where the game has an editor one and registered
// by key from the leaderboards' module entry: "Leaderboard", the season board (the one ranked by
// tier points): its name, the close button, the player's own row pinned above the list, the list
// of rows (rank, franchise, owner, score) and the comparison a row's tap opens; closed by the back
// key too. Its link ("vnt://leaderboard") is added to the main router. Main thread.
#include <memory>

namespace Engine {
class GameObject;
}

namespace VNT::Leaderboards {

inline constexpr const char* kLeaderboardTemplate = "Leaderboard";

std::shared_ptr<Engine::GameObject> MakeLeaderboardTemplate();

void RegisterLeaderboardTemplates();

}  // namespace VNT::Leaderboards
