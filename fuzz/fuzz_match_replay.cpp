// The whole replay view over fuzzed plays: decoded plays become drives (the real mappers), shown
// one after the other on the field with the player cards, captions and commentator on their
// timelines, while a fuzzed schedule pauses, resumes, switches the display and detail modes, skips
// and steps a bounded count of 1/120-s frames. The input's parts, separated by lines "====", are
// the plays, the owned players and the schedule (one action a byte). Decoding fails only with JsonException; the
// replay never fails, asks for no drive once its outro began, and completes its outro (the report
// route) at most once.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Console.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonException.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/api/ApiDecode.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "fuzz/FuzzSupport.h"
#include "game/match/presentation/MatchExperienceView.h"
#include "game/modes/data/MatchPlay.h"
#include "game/players/data/UserPlayer.h"

namespace {

using namespace VNT;
using Engine::Json::JsonException;

// Frame budget of one input, shared by the schedule and the play-out after it: 3000 frames of
// 1/120 s are 25 s. The schedule loop tests it only before an action, and one action runs at most
// 32 frames, so a step begun at frame 2999 can end at 3031.
constexpr int kMaxFrames = 3000;

// Returns views into the given text, so that text must outlive them. There is at least one part,
// even for empty input, which is why the caller may read parts[0] unchecked. The separator
// includes both newlines: "a\n====\nb" gives "a" and "b", while a "====" at the very start of the
// text does not split.
std::vector<std::string_view> Parts(std::string_view text) {
  std::vector<std::string_view> parts;
  constexpr std::string_view separator = "\n====\n";
  while (true) {
    const auto at = text.find(separator);
    // With no separator left, at is npos and substr takes the whole rest, so the last part is
    // stored before the loop breaks.
    parts.push_back(text.substr(0, at));
    if (at == std::string_view::npos) break;
    text.remove_prefix(at + separator.size());
  }
  return parts;
}

// Many callers drop the returned pointer at once and keep only a raw component pointer, so they
// rely on the parent to keep the child alive. Only the root has no parent; Screen holds it.
std::shared_ptr<Engine::GameObject> Ui(const char* name, Engine::GameObject* parent, float width = 0, float height = 0) {
  auto object = Engine::GameObject::Create(name, parent);
  Engine::RectTransform::GetOrAdd(*object).SetSizeDelta({width, height});
  return object;
}

// Lets the real drive mapper run without card data: a model carries just the player's id, or 0 for
// a missing player. The overloads taking plain players produce no cards at all.
class NoCards final : public Players::IUserPlayerViewModelMapper {
 public:
  Players::UserPlayerViewModelPtr MapSingle(const Players::UserPlayerPtr& player, const Players::UserPlayersByPosition*) override {
    auto model = std::make_shared<Players::UserPlayerViewModel>();
    model->id = player ? player->id : 0;
    return model;
  }
  // Missing players are skipped, so the result can be shorter than the input and its indices need
  // not match.
  std::vector<Players::UserPlayerViewModelPtr> MapMany(const Players::UserPlayerList& players,
                                                      const Players::UserPlayersByPosition* all) override {
    std::vector<Players::UserPlayerViewModelPtr> out;
    for (const auto& player : players)
      if (player) out.push_back(MapSingle(player, all));
    return out;
  }
  Players::UserPlayerViewModelPtr MapSingle(const Players::PlayerPtr&, const Players::UserPlayersByPosition*) override { return nullptr; }
  std::vector<Players::UserPlayerViewModelPtr> MapMany(const Players::PlayerList&, const Players::UserPlayersByPosition*) override {
    return {};
  }
};

// Only root owns anything. The two raw pointers lead into its tree and dangle once the root is
// destroyed.
struct Screen {
  std::shared_ptr<Engine::GameObject> root;
  Match::MatchExperienceView* view = nullptr;
  Match::MatchExperienceFooterView* footer = nullptr;
};

// Wires by hand the references the view works with. The root stays inactive until they are all
// assigned, so nothing that runs on activation meets a half-wired view. Listeners come last, and
// the caller must pair them with RemoveListeners.
Screen Build() {
  Screen screen;
  screen.root = Ui("Replay", nullptr, 1000, 600);
  screen.root->SetActive(false);
  auto* view = screen.view = screen.root->AddComponent<Match::MatchExperienceView>().get();
  auto fieldObject = Ui("Field", screen.root.get(), 1000, 300);
  auto* field = fieldObject->AddComponent<Match::MatchExperienceFieldView>().get();
  field->_fieldContainer = &Engine::RectTransform::GetOrAdd(*Ui("Area", fieldObject.get(), 1000, 300));
  field->_lineOfScrimmageContainer = &Engine::RectTransform::GetOrAdd(*Ui("Line", fieldObject.get(), 4, 300));
  field->_yardLineContainer = &Engine::RectTransform::GetOrAdd(*Ui("First down", fieldObject.get(), 4, 300));
  auto carrier = Ui("Carrier", fieldObject.get(), 20, 20);
  field->_dukeContainer = Engine::RectTransform::Of(carrier.get());
  field->_dukeContainerCanvasGroup = carrier->AddComponent<Engine::CanvasGroup>().get();
  field->_duke = Engine::RectTransform::Of(Ui("Ball", carrier.get(), 20, 12).get());
  view->_fieldView = field;
  screen.footer = view->_footerView = Ui("Footer", screen.root.get())->AddComponent<Match::MatchExperienceFooterView>().get();
  view->_collectionView = Ui("List", screen.root.get())->AddComponent<Match::MatchExperiencePlayListCollectionView>().get();
  view->_timerTextView = Ui("Clock", screen.root.get())->AddComponent<Orvex::UI::UITextView>().get();
  // Taken as seconds, 0.3 is 36 frames at the 1/120 s step, so the wait between drives uses up
  // little of the frame budget.
  view->_driveEndDelay = 0.3f;

  auto indicators = Ui("Indicators", screen.root.get());
  auto* manager = indicators->AddComponent<Match::MatchExperiencePlayIndicatorManager>().get();
  manager->_footerView = screen.footer;
  auto* players = Ui("Players", indicators.get())->AddComponent<Match::MatchExperiencePlayerIndicatorContainerView>().get();
  // Iterates over the addresses of the two fields, so that assigning through side stores each new
  // view in the container itself.
  for (auto** side : {&players->_leftPlayerIndicatorView, &players->_rightPlayerIndicatorView}) {
    *side = Ui("Side", indicators.get())->AddComponent<Match::MatchExperiencePlayerIndicatorView>().get();
    (*side)->_showDuration = 0.3f;
    (*side)->_hideDuration = 0.2f;
    (*side)->_moveDuration = 0.25f;
    (*side)->_seekDuration = 0.4f;
    (*side)->_runUpDuration = 0.35f;
  }
  auto* overlay = Ui("Overlay", indicators.get())->AddComponent<Match::MatchExperiencePlayOverlayView>().get();
  overlay->_popOverDuration = 1.0f;
  overlay->_fullScreenDuration = 2.0f;
  auto* commentator = Ui("Commentator", indicators.get())->AddComponent<Match::MatchExperienceCommentatorView>().get();
  commentator->_appearDuration = 0.4f;
  commentator->_disappearDuration = 0.3f;
  manager->_playIndicators = {players, overlay, commentator};
  view->_playIndicatorManager = manager;
  screen.root->SetActive(true);
  view->AddListeners();
  return screen;
}

Engine::Testing::EngineHarness* g_engine = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // One engine for the process, never torn down: at exit the engine's own statics may already be gone.
  g_engine = new Engine::Testing::EngineHarness();
  auto& container = Orvex::Core::DependencyContainer::Instance();
  container.RegisterSingleton<Orvex::Core::IPlayerPrefWrapper>(std::make_shared<Orvex::Core::PlayerPrefWrapper>());
  return 0;
}

// Decodes the parts, maps them to drives, builds a fresh screen, runs the schedule, lets the
// replay play out and tears the screen down. Only the engine and the container outlive an input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const std::string text(reinterpret_cast<const char*>(bytes), size);
  Engine::ConsoleCapture quiet;  // the mapper's warnings and the bare list's complaints
  const auto parts = Parts(text);
  std::vector<Modes::MatchPlayPtr> plays;
  // A JsonException leaves the list empty and the run goes on, so the view is also exercised with
  // no drives. The players part below behaves the same way.
  Fuzz::Run<JsonException>("DecodeJsonAs", [&] { plays = Orvex::Core::DecodeJsonAs<std::vector<Modes::MatchPlayPtr>>(parts[0]); });
  std::vector<Players::UserPlayerPtr> players;
  if (parts.size() > 1)
    Fuzz::Run<JsonException>("DecodeJsonAs", [&] { players = Orvex::Core::DecodeJsonAs<std::vector<Players::UserPlayerPtr>>(parts[1]); });
  const std::string_view schedule = parts.size() > 2 ? parts[2] : std::string_view{};

  auto match = std::make_shared<Match::MatchViewModel>();
  match->matchMode = Modes::MatchMode::League;
  match->week = 12;
  // A decoded list may start with a null play, hence the second test. The first play's offense
  // becomes the home side; the franchise models below copy these ids, so the ids must be set
  // first.
  if (!plays.empty() && plays.front()) {
    match->homeFranchiseId = plays.front()->offensiveFranchiseId;
    match->awayFranchiseId = plays.front()->defensiveFranchiseId;
  }
  match->homeFranchise = std::make_shared<Account::FranchiseViewModel>();
  match->homeFranchise->id = match->homeFranchiseId;
  match->awayFranchise = std::make_shared<Account::FranchiseViewModel>();
  match->awayFranchise->id = match->awayFranchiseId;
  Match::MatchDriveViewModelMapper mapper{std::make_shared<Match::MatchPlayViewModelMapper>(), std::make_shared<NoCards>()};
  std::vector<Match::MatchDriveViewModelPtr> drives;
  // No exception type is listed, so the mapper has to cope with whatever the decoder let through,
  // null entries included.
  Fuzz::Run<>("MatchDriveViewModelMapper.MapMany", [&] { drives = mapper.MapMany(*match, plays, players); });

  Screen screen = Build();
  auto* view = screen.view;
  std::size_t next = 0;
  int reports = 0;
  bool outro = false;
  bool advancedAfterOutro = false;
  // Reached by the skip action and by running out of drives, in either order, so the flag lets
  // only the first call through. It is set before AnimateOutro, so an advance raised from inside
  // that call already counts as late. The second argument varies with the drives shown: true after
  // 0 or 2, false after 3.
  auto endReplay = [&] {
    if (outro) return;
    outro = true;
    view->AnimateOutro(true, next % 2 == 0, [&reports] { ++reports; });
  };
  // Feeds the view on demand: with two drives, the first two advances show them and the third
  // starts the outro. It must be added before AnimateIntro, which asks for the first drive at
  // once. A late advance is only recorded here and checked after the run.
  const auto token = view->onAdvance.Add([&](Match::MatchExperienceMatchMode) {
    if (outro) {
      advancedAfterOutro = true;
      return;
    }
    if (next < drives.size()) {
      view->ShowDrive(drives[next++]);
    } else {
      endReplay();
    }
  });

  Fuzz::Run<>("MatchExperienceView", [&] {
    view->SetMatch(match);
    view->AnimateIntro();  // no intro animation: the first drive at once
    int frames = 0;
    for (std::size_t i = 0; i < schedule.size() && frames < kMaxFrames; ++i) {
      // The cast keeps the byte in 0..255. With a signed char, 0xFF would be -1 and both the
      // remainder and the frame count would come out wrong.
      const auto action = static_cast<std::uint8_t>(schedule[i]);
      switch (action % 8) {
        case 0: view->Pause(); break;
        case 1: view->Play(); break;
        case 2: view->TogglePause(); break;
        case 3: screen.footer->HandleOnSwitchDisplay(); break;
        case 4: {
          static constexpr Match::MatchExperienceMatchMode kModes[] = {
              Match::MatchExperienceMatchMode::Scores, Match::MatchExperienceMatchMode::Highlights, Match::MatchExperienceMatchMode::Full};
          // The remainder picked the action, so the quotient picks the mode: byte 12 is action 4
          // with 12 / 8 = 1, Highlights.
          screen.footer->SetMatchMode(kModes[(action / 8) % 3]);
          break;
        }
        case 5: endReplay(); break;  // skip
        default: {
          // Remainders 6 and 7 both land here. Byte 6 runs 1 frame, byte 255 runs 1 + 31 = 32.
          const int run = 1 + action / 8;
          g_engine->RunFrames(run, 1.0 / 120.0);
          frames += run;
        }
      }
    }
    // Then let it play out, unpaused and on the field, within the bound.
    if (screen.footer->displayMode() == Match::MatchExperienceDisplayMode::List) screen.footer->HandleOnSwitchDisplay();
    view->Play();
    while (frames < kMaxFrames && !outro) {
      g_engine->RunFrames(1, 1.0 / 120.0);
      ++frames;
    }
  });
  // At most one, not exactly one: the budget may run out before the outro starts, and the play-out
  // loop stops as soon as it does start, so its completion may not come.
  FUZZ_CHECK(reports <= 1);
  FUZZ_CHECK(!advancedAfterOutro);
  // The handler captures locals by reference, so it goes before they do, and while the view still
  // exists.
  view->onAdvance.Remove(token);
  view->RemoveListeners();
  Engine::DestroyImmediate(screen.root.get());
  // The engine is shared by all inputs, so anything still queued gets this frame before the next
  // input builds its screen.
  g_engine->RunFrames(1);
  return 0;
}
