#pragma once
// The template parts the league-join step of the first session shares with the league screens
// above this library: a user's and a franchise's name, a tier's emblem, and the league-join
// screen's content (both league-join templates are made by it).
namespace Engine {
class GameObject;
}
namespace Orvex::Content {
class TierDefinitionBindableView;
}
namespace VNT::Account {
class FranchiseBindableView;
class UserBindableView;
}  // namespace VNT::Account

namespace VNT::Leagues {

class LeagueJoinView;

namespace TileParts {

// A franchise's (a user's) bindable view `name` under `parent` with the text "Name" its name is
// bound to.
Account::FranchiseBindableView* FranchiseName(const char* name, Engine::GameObject* parent);
Account::UserBindableView* UserName(const char* name, Engine::GameObject* parent);
// A tier's bindable view `name` under `parent` showing the tier's small emblem ("Emblem").
Orvex::Content::TierDefinitionBindableView* TierEmblem(const char* name, Engine::GameObject* parent);

}  // namespace TileParts

// The league-join screen's content under `screen`, wired into `view`: the entry container
// ("Entry") with the franchise's tier, the inviter entry ("Inviter": its content group, busy
// indicator, title and subtitle with their strings, the inviter's user and franchise) and the
// random and inviter league buttons with their titles.
void MakeLeagueJoinParts(LeagueJoinView& view, Engine::GameObject& screen);

}  // namespace VNT::Leagues
