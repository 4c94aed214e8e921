// --open-pack plain|experience: once the main menu is ready the ready player is granted pack 9700 of
// the data set's content pack 700 (three cards and a coin stack) at the stand-in and in the client's
// owned list, and opens it on one road:
//   plain       the packs module's plain pack screen template (the walk-out's card, skip button
//               and its three sequences), on its own presenter: the pack opened, the
//               best card walked out phase by phase, then the hand-over to the assign screen;
//   experience  the experience's presenter and its reveal screen built here with a walk-out
//               definition in code (a template per threshold setting of the data set, each with a
//               2 s background timeline): the pack opened, the drawn players handed to the reveal,
//               the walk-out played through RevealStarted to RevealCompleted.
// One line a step; a step that does not come within 60 s ends the run. The assign step is not
// built here: the run ends when the pack has walked out and its hand-over was asked for.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/AnimationSequenceController.h"
#include "engine/anim/TimelineAsset.h"
#include "engine/content/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/content/entities/EntityReference.h"
#include "framework/content/packs/PackActions.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/foundation/ValueOr.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "game/packs/experience/presentation/PackExperiencePresenter.h"
#include "game/packs/experience/presentation/PackExperienceReveal.h"
#include "game/packs/presentation/BaseRewardOverlayViewController.h"
#include "game/packs/presentation/PackOpenScreen.h"
#include "game/packs/presentation/PackScreenTemplates.h"
#include "game/ui/templates/TemplateParts.h"
#include "main/driver/Player.h"
#include "main/driver/Session.h"
#include "tools/standin/StandInServer.h"

namespace VNT::Driver {

using namespace VNT::UI::Templates;

namespace {

using Orvex::Core::DependencyContainer;
using namespace VNT::Packs;

constexpr std::int64_t kOwnedPack = 9700;
constexpr std::int64_t kContentPack = 700;
constexpr const char* kDefinitionKey = "PackExperienceWalkOutDefinition";

// What a routing request asks for, printed instead of opened.
class RouteLine final : public Orvex::Presentation::IRouter {
 public:
  // Only RouteToViewType and RemoveViewType add a line here. Advance uses the number of lines as a
  // signal as well as for printing, so a new line added for another call would change when a run
  // ends.
  std::vector<std::string> lines;
  // The calls that are not recorded still return this router, so a builder's chained calls run
  // through to the end and nothing is opened.
  IRouter& Force() override { return *this; }
  IRouter& Route(std::string_view) override { return *this; }
  IRouter& Route(std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition>, std::shared_ptr<Orvex::Core::Dictionary>, Completion) override {
    return *this;
  }
  // Builds one line from the type and from whatever parameters are there: with 4 entities and
  // product 9700 it reads "route <type>: 4 items, product 9700", and with neither just "route
  // <type>".
  IRouter& RouteToViewType(Engine::TypeId type, std::shared_ptr<Orvex::Core::Dictionary> parameters, Completion) override {
    std::string line = "route " + type->ShortName();
    if (auto entities = Orvex::Core::ValueOr<Orvex::Content::UserEntityReferenceViewModelList>(parameters, RewardOverlayKeys::kEntities, nullptr))
      line += ": " + std::to_string(entities->size()) + " items";
    if (parameters && parameters->ContainsKey(RewardOverlayKeys::kProductId))
      line += ", product " + std::to_string(Orvex::Core::ValueOr<std::int64_t>(parameters, RewardOverlayKeys::kProductId, 0));
    lines.push_back(line);
    return *this;
  }
  IRouter& RemoveViewType(ViewTest, bool animated, Completion) override {
    lines.push_back(std::string("remove the pack screen") + (animated ? ", animated" : ""));
    return *this;
  }
  IRouter& ReplaceViewType(ViewTest, Engine::TypeId, std::shared_ptr<Orvex::Core::Dictionary>, bool) override { return *this; }
  Engine::Task<std::int32_t> GenerateAndProcessOverlaysAsync(std::string_view, bool, Completion, Completion,
                                                             Engine::CancellationToken) override {
    // Answers at once that no overlay was processed, so a caller awaiting it goes on without a
    // wait; GenerateOverlaysAsync does the same with an empty list.
    return Engine::Task<std::int32_t>::FromResult(0);
  }
  Engine::Task<std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>> GenerateOverlaysAsync(
      std::string_view, Engine::CancellationToken) override {
    return Engine::Task<std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>>::FromResult(
        std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>{});
  }
};

// The experience screen's view as its presenter sees it: each state printed.
class ExperienceStates final : public IPackExperienceView {
 public:
  // States are kept in order of arrival, repeats included, and printed later by Advance. A load
  // without data or a failed one adds nothing here, so it shows only as a walk-out that does not
  // come.
  std::vector<PackExperienceState> states;
  void DidChangeState(PackExperienceState state) override { states.push_back(state); }
  void DidLoadNoData() override {}
  void DidFailToLoadData() override {}
};

// All that one run carries from frame to frame, shared by both roads; only the fields of the
// chosen road are filled. It is itself the bus subscriber, which is how routing requests reach its
// `routes`.
struct PackOpeningRun final : Orvex::Core::ISubscriber<Orvex::Presentation::RoutingRequestMessage> {
  // 0 grants the pack, 1 opens it, 2 waits for the walk-out to have its players, 3 waits for the
  // walk-out to end.
  int step = 0;
  Clock::time_point stepSince = Clock::now();
  std::size_t routesPrinted = 0;
  RouteLine routes;
  // Held for the whole run, because the opening functions work on these objects through raw
  // pointers and later frames still read their components.
  std::shared_ptr<Engine::GameObject> screen, templates;
  // plain
  std::shared_ptr<PackOpenWalkOutView> walkOut;
  std::shared_ptr<Players::UserPlayerBindableView> card;
  // The last phase seen. Step 2 overwrites this starting value before step 3 compares against it,
  // so it causes no line of its own.
  PackOpenWalkOutView::State shownPhase = PackOpenWalkOutView::State::Done;
  // experience
  std::shared_ptr<PackExperienceRevealView> reveal;
  std::shared_ptr<IPackExperiencePresenter> experience;
  std::shared_ptr<ExperienceStates> states = std::make_shared<ExperienceStates>();
  std::size_t statesPrinted = 0;

  void OnMessage(const Orvex::Presentation::RoutingRequestMessage& message) override {
    // Runs the request's builder against the recording router; a message without a builder is
    // ignored.
    if (message.builder) message.builder(routes);
  }
  // Each step change must go through here: without the new time, the next step would inherit what
  // the last one used of its 60 s.
  void Next() {
    ++step;
    stepSince = Clock::now();
  }
};

// There is no default case, so a compiler that warns about unhandled enum values can point out a
// state added later; "?" is left for a value outside the enum.
const char* StateName(PackExperienceState state) {
  switch (state) {
    case PackExperienceState::Loading: return "Loading";
    case PackExperienceState::RevealStarted: return "RevealStarted";
    case PackExperienceState::RevealCompleted: return "RevealCompleted";
    case PackExperienceState::AssignWillAppear: return "AssignWillAppear";
    case PackExperienceState::AssignDidAppear: return "AssignDidAppear";
    case PackExperienceState::Completed: return "Completed";
  }
  return "?";
}

// Gives for example "card 12 (88)", id and primary rating, or "none" when the player or its
// content is null.
std::string CardLine(const Players::UserPlayerViewModelPtr& player) {
  if (!player || !player->content) return "none";
  return "card " + std::to_string(player->content->id) + " (" + std::to_string(player->primaryRating()) + ")";
}

// The ready player is granted the pack: at the stand-in, and in the client's owned list as a grant's
// assignment adds it.
void GrantThePack(Session& session) {
  // Throwing is enough to end the run: OpenAPack catches it and reports the text through Fail.
  if (!session.standIn) throw std::runtime_error("the run has no stand-in to grant the pack at");
  auto inventory = session.standIn->Inventory("ready-player");
  const auto packs = inventory.find("\"packs\"");
  // The search for the bracket starts at the "packs" key, so an earlier array is not taken;
  // without the key, npos is passed on and the check below throws.
  const auto open = packs == std::string::npos ? std::string::npos : inventory.find('[', packs);
  if (open == std::string::npos) throw std::runtime_error("the ready player's inventory lists no packs");
  // The array is empty when the first character after "[" that is not blank is its "]". Then the
  // entry goes in without a comma: "[]" becomes "[{9700}]" in short, while "[{5}]" becomes
  // "[{9700}, {5}]".
  const bool empty = inventory.find_first_not_of(" \n\t", open + 1) == inventory.find(']', open);
  inventory.insert(open + 1, R"({"id": 9700, "baseId": 700, "type": 1})" + std::string(empty ? "" : ", "));
  session.standIn->SetInventory("ready-player", inventory);
  auto pack = std::make_shared<Orvex::Content::UserPack>();
  pack->id = kOwnedPack;
  pack->baseId = kContentPack;
  pack->type = Orvex::Content::Pack::Type::Default;
  // The add is not awaited. The pack is opened on the next call of Advance, not in this one.
  DependencyContainer::Instance().Resolve<Orvex::Content::IUserPackAddAction>()->ProcessAsync(pack).Forget();
  Print("pack: the ready player owns pack " + std::to_string(kOwnedPack) + " of content " + std::to_string(kContentPack));
}

void OpenOnThePlainScreen(PackOpeningRun& run) {
  run.screen = MakePackOpenTemplate();
  auto* root = run.screen.get();
  run.walkOut = root->GetComponentInChildren<PackOpenWalkOutView>(true);
  // The card is looked up beneath the walk-out, not the whole screen, since step 2 takes a model
  // on this view as the sign that the walk-out has its player.
  run.card = run.walkOut->GetGameObject()->GetComponentInChildren<Players::UserPlayerBindableView>(true);
  auto controller = root->GetComponent<PackOpenViewController>();
  auto context = std::make_shared<Orvex::Core::Dictionary>();
  context->Set(RewardOverlayKeys::kItemId, Orvex::Core::Value(kContentPack));
  context->Set(RewardOverlayKeys::kProductId, Orvex::Core::Value(kOwnedPack));
  context->Set(RewardOverlayKeys::kOnComplete, Orvex::Core::Value(std::make_shared<std::function<void()>>([] {
                 Print("pack: the opener's completion ran");
               })));
  // The context goes in before the screen is activated, so whatever activation starts already
  // finds the pack's ids and the completion.
  controller->SetContext(context);
  root->SetActive(true);
  Print("pack: the plain pack screen opens it");
}

// A walk-out template of `cards` cards on a 2 s background timeline.
template <class TWalkOut>
std::shared_ptr<Engine::GameObject> WalkOutTemplate(Engine::GameObject* templates, const char* name, int cards) {
  // The template is a child of the inactive parent, and its fields are raw pointers to components
  // on its own parts, so they are valid only as long as those parts exist.
  auto root = Part(name, templates);
  auto walkOut = root->AddComponent<TWalkOut>();
  // Each round adds one entry to all three lists, so index i means the same card in each. The
  // canvas group sits on the card itself, the boarding view on a part beside it.
  for (int i = 0; i < cards; ++i) {
    auto card = Part("Card", root.get());
    walkOut->_userPlayerBindableViews.push_back(card->template AddComponent<Players::UserPlayerBindableView>().get());
    walkOut->_boardingUserPlayerBindableView.push_back(Part("Boarding", root.get())->template AddComponent<Players::UserPlayerBindableView>().get());
    walkOut->_playerCardCanvasGroups.push_back(card->template AddComponent<Engine::CanvasGroup>().get());
  }
  auto director = Part("Background", root.get())->template AddComponent<Engine::PlayableDirector>();
  auto timeline = std::make_shared<Engine::TimelineAsset>();
  // The clip carries nothing to play; its start 0 and length 2 are what give the timeline its 2 s.
  timeline->CreateTrack("Background")->CreateClip(nullptr, 0, 2);
  director->SetPlayableAsset(timeline);
  walkOut->_backgroundTimelineDirector = director.get();
  return root;
}

void OpenInTheExperience(PackOpeningRun& run) {
  auto& container = DependencyContainer::Instance();
  run.templates = Engine::GameObject::Create("WalkOutTemplates");
  // Made inactive before any template is put beneath it, so the templates do not run as live
  // screens themselves.
  run.templates->SetActive(false);
  auto definition = std::make_shared<PackExperienceWalkOutDefinition>();
  auto threshold = [](const char* name) {
    Orvex::Content::SettingIdentifier identifier;
    identifier.identifier = name;
    return identifier;
  };
  auto* templates = run.templates.get();
  // Each entry pairs a setting's name, not a rating, with the one-card template for it; the names
  // must match the data set's settings.
  definition->_data = {{threshold("PackWalkOutNormalRating"), WalkOutTemplate<PackExperienceWalkOutNormalView>(templates, "PackWalkOutNormal", 1)},
                       {threshold("PackWalkOutEnhancedRating"), WalkOutTemplate<PackExperienceWalkOutEnhancedView>(templates, "PackWalkOutEnhanced", 1)},
                       {threshold("PackWalkOutMaxRating"), WalkOutTemplate<PackExperienceWalkOutMaxView>(templates, "PackWalkOutMax", 1)}};
  // The double walk-out stands outside the list with a threshold of its own, and its template is
  // the only one built with two cards.
  definition->_doubleMaxRatingThreshold = threshold("PackWalkOutDoubleMaxRating");
  definition->_doubleWalkOutViewTemplate = WalkOutTemplate<PackExperienceWalkOutDoubleMaxView>(templates, "PackWalkOutDoubleMax", 2);
  definition->_noneWalkOutViewTemplate = WalkOutTemplate<PackExperienceWalkOutNoneView>(templates, "PackWalkOutNone", 1);
  // The loader captures the definition by value and so keeps it alive after this function returns.
  // It is registered before the reveal screen gets its reference with the same key.
  Engine::AssetRegistry::Register<PackExperienceWalkOutDefinition>(kDefinitionKey, [definition] { return definition; });

  run.screen = MakeScreenObject("PackExperienceReveal");
  auto* root = run.screen.get();
  run.reveal = root->AddComponent<PackExperienceRevealView>();
  run.reveal->_backgroundContainerRectTransform = &Engine::RectTransform::GetOrAdd(*Part("Background", root));
  run.reveal->_packExperienceWalkoutDefinitionAssetReference = PackExperienceWalkoutDefinitionAssetReference(kDefinitionKey);
  auto controller = root->AddComponent<PackExperienceRevealViewController>();
  // The view and its fields are set before the activation below, which is when the controller
  // starts to work with them.
  controller->view = run.reveal;
  root->SetActive(true);  // the reveal presenter arrives by injection

  run.experience = container.Resolve<IPackExperiencePresenter>();
  // Bound before the load starts, so that states reported early in the load are recorded too.
  run.experience->Bind(run.states);
  auto reference = std::make_shared<Orvex::Content::UserEntityReference>();
  reference->id = kOwnedPack;
  reference->entity = std::make_shared<Orvex::Content::EntityReference>();
  reference->entity->id = kContentPack;
  reference->entity->typeId = 1;
  // Not awaited: Advance follows the load through the recorded states and the reveal's walk-out
  // view.
  run.experience->LoadDataAsync(reference).Forget();
  Print("pack: the pack experience opens it");
}

// Prints from the first unprinted line on; routesPrinted stays in the run, so calling this twice
// in a frame prints nothing twice.
void PrintNewRoutes(PackOpeningRun& run) {
  for (; run.routesPrinted < run.routes.lines.size(); ++run.routesPrinted) Print("pack: " + run.routes.lines[run.routesPrinted]);
}

// One step a frame; true once the road is done.
bool Advance(Session& session, PackOpeningRun& run) {
  const bool plain = session.options->openPack == "plain";
  // Comes before the checks below, so a route that makes a step fail is in the output ahead of the
  // failure.
  PrintNewRoutes(run);
  switch (run.step) {
    case 0:
      GrantThePack(session);
      run.Next();
      return false;
    case 1:
      if (plain) {
        OpenOnThePlainScreen(run);
      } else {
        OpenInTheExperience(run);
      }
      run.Next();
      return false;
    default:
      break;
  }
  if (plain) {
    if (run.step == 2) {
      // No model yet means keep waiting, unless a route was already asked for: then the screen has
      // moved on and no card will come, so the run fails now instead of after 60 s.
      if (!run.card->model) {
        if (!run.routes.lines.empty()) throw std::runtime_error("the plain pack screen went without a walk-out");
        return false;
      }
      Print("pack walk-out: " + CardLine(run.card->model));
      // The phase at this moment is only remembered; lines are printed for changes from it.
      // Control then falls into step 3 in the same frame.
      run.shownPhase = run.walkOut->state();
      run.Next();
    }
    if (run.step == 3) {
      // The phase is polled once a frame, so one that begins and ends between two frames is not
      // printed. Any new phase other than CardAnimating prints "done".
      if (const auto phase = run.walkOut->state(); phase != run.shownPhase) {
        run.shownPhase = phase;
        Print(std::string("pack walk-out: ") +
              (phase == PackOpenWalkOutView::State::CardAnimating ? "the card is revealed" : "done"));
      }
      // The hand-over is complete at two lines, the route to the next screen and the removal of
      // the pack screen. Only the count is checked, not the order.
      if (run.routes.lines.size() >= 2) {
        PrintNewRoutes(run);
        return true;
      }
    }
    return false;
  }
  // The walk-out view exists once the reveal has chosen a template, and its object's name tells
  // which one, for example "PackWalkOutMax".
  if (run.step == 2 && run.reveal->walkOutView()) {
    std::string players;
    for (const auto& player : run.reveal->revealPlayers()) players += (players.empty() ? "" : ", ") + CardLine(player);
    Print("pack walk-out: " + run.reveal->walkOutView()->GetGameObject()->Name() + " with " + players);
    run.Next();
  }
  // Printed before the check below, so a failed run still shows how far the experience came.
  for (; run.statesPrinted < run.states->states.size(); ++run.statesPrinted)
    Print(std::string("pack experience: ") + StateName(run.states->states[run.statesPrinted]));
  // Unlike on the plain road, any recorded route is a failure here, because this road ends at
  // RevealCompleted, before a hand-over.
  if (!run.routes.lines.empty()) throw std::runtime_error("the pack experience closed before its walk-out ended");
  // Both are needed: step 3 proves that a walk-out was shown, and the latest state must be
  // RevealCompleted.
  return run.step == 3 && !run.states->states.empty() && run.states->states.back() == PackExperienceState::RevealCompleted;
}

}  // namespace

// Called again and again until it returns true, which means finished, not succeeded: a failure
// goes to Fail and also returns true.
bool OpenAPack(Session& session) {
  if (session.packOpeningDone) return true;
  if (!session.packOpeningRun) {
    auto run = std::make_shared<PackOpeningRun>();
    // Subscribed once, before the first step, so no routing request of the opened screen is
    // missed.
    DependencyContainer::Instance().Resolve<Orvex::Core::IMessageBus>()->Subscribe(run);
    session.packOpeningRun = run;
  }
  // PackOpeningRun is local to this file, so the session holds it without knowing its type; the
  // cast is right because only the block above fills that field.
  auto run = std::static_pointer_cast<PackOpeningRun>(session.packOpeningRun);
  try {
    if (Advance(session, *run)) {
      session.packOpeningDone = true;
      return true;
    }
    // Checked after Advance, so a run that finishes in this frame is not failed for being late.
    // The limit is per step: one entered at 10 s has until 70 s.
    if (Clock::now() - run->stepSince > std::chrono::seconds(60))
      throw std::runtime_error("the pack's step " + std::to_string(run->step) + " did not come within 60 s");
  } catch (const std::exception& error) {
    Fail(session, std::string("pack opening: ") + error.what());
    // Set on failure too, so later calls return at once and do not repeat the failed step.
    session.packOpeningDone = true;
    return true;
  }
  return false;
}

}  // namespace VNT::Driver
