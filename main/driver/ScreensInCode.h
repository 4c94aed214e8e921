#pragma once
// The screens vnt builds in code where the game has editor templates: the parts each screen's view
// reads, wired as the template would, with no layout or look beyond what the code reads.
#include <memory>

#include "game/ui/templates/TemplateParts.h"

namespace Engine {
class AnimationSequenceController;
class GameObject;
class RectTransform;
class Scene;
}  // namespace Engine
namespace Orvex::Presentation {
class DeeplinkCollection;
class OverlayDefinition;
class UINavigationController;
}  // namespace Orvex::Presentation
namespace VNT::Shell {
class NameValidationInputView;
}
namespace VNT::UI {
class BaseButton;
}

namespace VNT::Driver {

struct Session;

using VNT::UI::Templates::MakeButton;
using VNT::UI::Templates::MakeScreenObject;
using VNT::UI::Templates::MakeTouchable;
using VNT::UI::Templates::Part;
using VNT::UI::Templates::Stretch;
using VNT::UI::Templates::StyleButton;
using VNT::UI::Templates::TimedSequence;

// A name field with the name rules' length range (3 to 16) and its edit and valid layers.
VNT::Shell::NameValidationInputView* MakeNameInput(const char* name, Engine::GameObject* parent);

// A navigation controller under `parent` with its view.
std::shared_ptr<Orvex::Presentation::UINavigationController> MakeNavigationController(Engine::Scene& scene,
                                                                                       Engine::GameObject* parent);

// The main tab's shop page (kept in the session, whose driver prints it once loaded).
std::shared_ptr<Engine::GameObject> MakeShopPage(Session& session);

// The plain pack screen (inactive): its walk-out with one card, skip button and three sequences.
std::shared_ptr<Engine::GameObject> MakePackOpenScreen();
// The plain assign screen (inactive): continue button, tool bar and the list with a cell per kind.
std::shared_ptr<Engine::GameObject> MakePackAssignScreen();
// The items' claim screen (inactive): its close button and four item slots.
std::shared_ptr<Engine::GameObject> MakeEntityReferenceClaimScreen();

// The sign-in choice: its four platform buttons, the version text and the legal links.
std::shared_ptr<Engine::GameObject> MakeApproveScreen();

// Account creation: the logo, the two name fields and continue; the logos are the session's.
std::shared_ptr<Engine::GameObject> MakeCreateScreen(const Session& session);

// The roster reveal: its continue button.
std::shared_ptr<Engine::GameObject> MakeRosterRevealScreen();

// The first session's league-join step: its content, the random and the inviter league buttons.
std::shared_ptr<Engine::GameObject> MakeLeagueJoinScreen();
// The league-join screen of an invitation followed in the main menu: the same parts.
std::shared_ptr<Engine::GameObject> MakeInvitedLeagueJoinScreen();

// The session scene's links: the sign-in choice, account creation, the roster reveal and the
// league-join step by their templates.
std::shared_ptr<Orvex::Presentation::DeeplinkCollection> SessionLinks();

// The settings screen in the active scene, without its editor layout: the delete button alone
// (and the scene's refresh-rate manager, which its presenter finds there).
VNT::UI::BaseButton* MakeSettingsScreen();

// The league replay's screens (ReplayScreens.cpp): the replay, whose view prints each drive; the
// versus overlay; the match report with four quarters and overtime in its header.
std::shared_ptr<Engine::GameObject> MakeReplayScreen();
std::shared_ptr<Engine::GameObject> MakeVersusScreen();
std::shared_ptr<Engine::GameObject> MakeReportScreen();

// The main scene's links: the versus overlay and the match report by their templates.
std::shared_ptr<Orvex::Presentation::DeeplinkCollection> MainLinks();

// The "main" queue's league replay overlay, opening the replay by its template.
std::shared_ptr<Orvex::Presentation::OverlayDefinition> LeagueReplayOverlay();

}  // namespace VNT::Driver
