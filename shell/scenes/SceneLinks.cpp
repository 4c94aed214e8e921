#include "shell/scenes/SceneLinks.h"

#include <cstdint>
#include <optional>

#include "framework/presentation/navigation/DeeplinkCollection.h"
#include "framework/presentation/navigation/DeeplinkDefinition.h"
#include "game/leagues/presentation/SessionLeagueJoinViewController.h"
#include "framework/presentation/navigation/OverlayCollection.h"
#include "game/leagues/screens/presentation/LeagueOverlayDefinitions.h"
#include "game/leagues/screens/presentation/LeagueSeasonEndViews.h"
#include "game/leagues/screens/presentation/PlayOffProgression.h"
#include "game/match/presentation/MatchExperienceViewController.h"
#include "game/modes/presentation/SeasonDefinitions.h"
#include "game/modes/weekendleague/WeekendLeagueQualificationDialog.h"
#include "game/packs/presentation/InventoryOverlayDefinitions.h"
#include "game/packs/presentation/QuickGameSeasonRewardClaimViewController.h"
#include "game/players/screens/reveal/RosterRevealListTemplates.h"
#include "game/players/screens/reveal/RosterRevealScreens.h"
#include "game/shop/presentation/StoreOverlayLink.h"
#include "game/ui/templates/ScreenLinks.h"
#include "shell/overlays/AlertView.h"
#include "shell/session/SessionApproveView.h"
#include "shell/session/SessionCreateView.h"

namespace VNT::Shell {

namespace {

using Mode = Orvex::Presentation::UIViewControllerPresentationMode;

// Ends up in the overlay's _currency.identifier, so this is the id of a currency and not an
// amount; the amount to reach is kQualificationTarget.
constexpr std::int64_t kQualificationPoints = 18;
// Two registrations' worth: the dialog nudges a player who keeps gathering instead of registering.
constexpr std::int32_t kQualificationTarget = 200;

// Leaving out the mode passes nullopt on to MakeLink, so the link itself asks for no presentation
// mode. The four session links written out below do that, while the alert and the overlay
// definitions ask for OverCurrentContext.
std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> Link(const char* key, const char* url, Engine::TypeId type,
                                                              std::optional<Mode> mode = std::nullopt) {
  return VNT::UI::Templates::MakeLink(key, url, type, mode);
}

}  // namespace

std::shared_ptr<Orvex::Presentation::DeeplinkCollection> SessionLinks() {
  auto links = std::make_shared<Orvex::Presentation::DeeplinkCollection>();
  // The assignment replaces the whole list, so it has to come before the loop that appends; the
  // other way round, the roster reveal's links would be lost.
  links->GetAll() = {Link("SessionApprove", "vnt://sessionapprove", Engine::TypeOf<SessionApproveView>()),
                     Link("SessionCreate", "vnt://sessioncreate", Engine::TypeOf<SessionCreateView>()),
                     Link("RosterReveal", "vnt://rosterreveal", Engine::TypeOf<VNT::Players::RosterRevealView>()),
                     Link("SessionLeagueJoin", "vnt://sessionleaguejoin", Engine::TypeOf<VNT::Leagues::SessionLeagueJoinView>())};
  // The screens the roster reveal opens from a tapped position.
  for (const auto& link : VNT::Players::RosterRevealScreenLinks()) links->GetAll().push_back(link);
  return links;
}

// Takes the modules' links as they stand at the moment of the call. A template registration that
// runs later does not reach a collection already returned, so the modules must register before the
// main scene asks for its links.
std::shared_ptr<Orvex::Presentation::DeeplinkCollection> MainLinks() {
  auto links = std::make_shared<Orvex::Presentation::DeeplinkCollection>();
  links->GetAll() = {
      // Every alert: the shell's alert screen, routed to by its view type.
      Link("Alert", "vnt://alert", Engine::TypeOf<AlertView>(), Mode::OverCurrentContext)};
  // Then the modules' own, added by their template registrations.
  for (const auto& link : VNT::UI::Templates::AddedMainLinks()) links->GetAll().push_back(link);
  return links;
}

std::shared_ptr<Orvex::Presentation::OverlayDefinition> LeagueReplayOverlay() {
  auto definition = std::make_shared<VNT::Leagues::LeagueMatchExperienceOverlayDefinition>();
  definition->_deeplink = Link("MatchExperience", "vnt://matchexperience", Engine::TypeOf<VNT::Match::MatchExperienceView>(),
                               Mode::OverCurrentContext);
  return definition;
}

std::shared_ptr<Orvex::Presentation::OverlayDefinition> LeagueWorldChampionOverlay() {
  auto definition = std::make_shared<VNT::Leagues::LeagueWorldChampionOverlayDefinition>();
  definition->_deeplink = Link("LeagueWorldChampion", "vnt://leagueworldchampion", Engine::TypeOf<VNT::Leagues::LeagueWorldChampionView>(),
                               Mode::OverCurrentContext);
  return definition;
}

std::shared_ptr<Orvex::Presentation::OverlayDefinition> PlayOffProgressionOverlay() {
  auto definition = std::make_shared<VNT::Leagues::MatchPlayOffProgressionOverlayDefinition>();
  definition->_deeplink = Link("MatchPlayOffProgression", "vnt://matchplayoffprogression",
                               Engine::TypeOf<VNT::Leagues::MatchPlayOffProgressionView>(), Mode::OverCurrentContext);
  return definition;
}

std::shared_ptr<Orvex::Presentation::OverlayDefinition> LeagueRewardOverlay() {
  auto definition = std::make_shared<VNT::Packs::RewardOverlayDefinition>();
  definition->_tagFilter = std::make_shared<Orvex::Content::TagFilter>();
  // The set holds a single tag, so there is no second one to insist on. Should a tag be added
  // here, mustMatchEntireSet decides whether one match is enough or the full set is required.
  definition->_tagFilter->includes.push_back({.tags = {"League:Rank"}, .mustMatchEntireSet = false});
  definition->_deeplink = Link("LeagueRewardClaim", "vnt://leaguerewardclaim", Engine::TypeOf<VNT::Leagues::LeagueRewardClaimView>(),
                               Mode::OverCurrentContext);
  return definition;
}

std::shared_ptr<Orvex::Presentation::OverlayDefinition> QuickGameSeasonRewardOverlay() {
  auto definition = std::make_shared<VNT::Packs::RewardOverlayDefinition>();
  definition->_tagFilter = std::make_shared<Orvex::Content::TagFilter>();
  // Both tags sit in one set that must match as a whole: a reward tagged "MatchMode:2" without
  // "Season:Points" stays out. Splitting them into two includes entries would no longer state that
  // pairing.
  definition->_tagFilter->includes.push_back({.tags = {"MatchMode:2", "Season:Points"}, .mustMatchEntireSet = true});
  definition->_deeplink = Link("QuickGameSeasonRewardClaim", "vnt://quickgameseasonrewardclaim",
                               Engine::TypeOf<VNT::Packs::QuickGameSeasonRewardClaimView>(), Mode::OverCurrentContext);
  return definition;
}

// The definition gets its currency, threshold and mode as separate settings, and they belong
// together: with currency 18 and a target of 200, a balance of 199 is still short. Changing the
// currency alone would measure the same 200 against a different balance.
std::shared_ptr<Orvex::Presentation::OverlayDefinition> WeekendLeagueQualificationOverlay() {
  auto definition = std::make_shared<VNT::Modes::ModeQualificationThresholdReachedOverlayDefinition>();
  definition->_currency.identifier = kQualificationPoints;
  definition->_targetThreshold = kQualificationTarget;
  definition->_matchMode = VNT::Modes::MatchMode::WeekendLeague;
  definition->_deeplink = Link("WeekendLeagueQualification", "vnt://weekendleaguequalification",
                               Engine::TypeOf<VNT::Modes::WeekendLeagueQualificationThresholdReachedView>(), Mode::OverCurrentContext);
  return definition;
}

// Unlike the overlays above, the key, address and view type are chosen in the shop module, so a
// change to the store's route is made there.
std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> StoreOverlayLink() { return VNT::Shop::MakeStoreOverlayLink(); }

}  // namespace VNT::Shell
