/*
 * Answers, from the scenes loaded at the moment of the call, which screens the reader gets and
 * what still keeps the client from being idle. Screens and reasons are gathered afresh through one
 * walk over the navigation stacks, so a caller can ask again after every frame. The overlay
 * sources and their id counter are the only state kept here; they have no lock, which is why the
 * callers must share one thread. Overlay parts go in front of the stacks' screens.
 */
#include "startup/script/ClientState.h"

#include "engine/anim/PlayableDirector.h"
#include "engine/anim/Tweening.h"
#include "engine/async/MainThread.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/net/HTTPRequest.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerInputModule.h"
#include "engine/ui/TouchScreen.h"
#include "framework/presentation/navigation/UINavigationBar.h"
#include "framework/presentation/navigation/UINavigationController.h"

namespace VNT::Script {

namespace {

// Lists the stacks from bottom to top; VisibleScreens walks the result backwards to get its
// top-down order, so a change of order here changes which screen counts as the top one.
std::vector<std::shared_ptr<Orvex::Presentation::UINavigationController>> Stacks() {
  std::vector<std::shared_ptr<Orvex::Presentation::UINavigationController>> stacks;
  for (Engine::Scene* scene : Engine::SceneManager::LoadedScenes())
    for (const auto& root : scene->GetRootGameObjects())
      for (auto& stack : root->GetComponentsInChildren<Orvex::Presentation::UINavigationController>(false))
        if (stack->IsActiveAndEnabled()) stacks.push_back(std::move(stack));
  return stacks;
}

struct Overlay {
  int id;
  OverlaySource source;
};

// Built on the first call, so a source can be added even while other static objects are still
// being initialised.
std::vector<Overlay>& Overlays() {
  static std::vector<Overlay> overlays;
  return overlays;
}

void Add(std::string& busy, const std::string& what) {
  if (!busy.empty()) busy += ", ";
  busy += what;
}

}  // namespace

int AddOverlaySource(OverlaySource source) {
  static int next = 0;
  // Ids start at 1 and are not reused after a removal, so an old id cannot remove a newer source.
  Overlays().push_back({.id = ++next, .source = std::move(source)});
  return next;
}

void RemoveOverlaySource(int id) {
  auto& overlays = Overlays();
  // An id that is not in the list removes nothing, and the sources that stay keep their order.
  std::erase_if(overlays, [id](const Overlay& overlay) { return overlay.id == id; });
}

std::vector<Engine::Reader::ScreenRoot> VisibleScreens() {
  std::vector<Engine::Reader::ScreenRoot> screens;
  const auto overlays = Overlays();  // a copy: a source may add or remove sources
  for (auto overlay = overlays.rbegin(); overlay != overlays.rend(); ++overlay) {
    // Calling an empty std::function would throw, so such an entry is passed over.
    if (!overlay->source) continue;
    for (auto& part : overlay->source())
      if (part.root && part.root->ActiveInHierarchy()) screens.push_back(std::move(part));
  }
  const auto stacks = Stacks();
  for (auto stack = stacks.rbegin(); stack != stacks.rend(); ++stack) {
    for (const auto& screen : (*stack)->GetVisibleViewControllers())
      if (screen && !screen->IsDestroyed() && screen->GetGameObject())
        screens.push_back({.name = "", .root = screen->GetGameObject()->SharedAs<Engine::GameObject>()});
    // The stack's navigation bar after its screens: the reader leaves it out while it is inactive.
    if (const auto bar = (*stack)->navigationBar(); bar && !bar->IsDestroyed() && bar->GetGameObject())
      screens.push_back({.name = "", .root = bar->GetGameObject()->SharedAs<Engine::GameObject>()});
  }
  return screens;
}

std::string BusyWith() {
  std::string busy;
  // The count picks the wording: 1 gives "1 request in flight", 2 gives "2 requests in flight",
  // and 0 adds nothing.
  if (const auto requests = Engine::HTTPManager::ActiveRequestCount())
    Add(busy, std::to_string(requests) + (requests == 1 ? " request" : " requests") + " in flight");
  for (const auto& stack : Stacks())
    if (stack->isRoutineActive()) {
      Add(busy, "a navigation change on " + stack->GetGameObject()->Name());
      // One stack is enough to be busy; further ones would only lengthen the line.
      break;
    }
  if (Engine::Tweening::TotalPlayingTweens() > 0) Add(busy, "tweens playing");
  for (Engine::Scene* scene : Engine::SceneManager::LoadedScenes()) {
    bool playing = false;
    for (const auto& root : scene->GetRootGameObjects())
      for (const auto& director : root->GetComponentsInChildren<Engine::PlayableDirector>(false))
        if (director->IsActiveAndEnabled() && director->state() == Engine::PlayState::Playing) playing = true;
    if (playing) {
      Add(busy, "a timeline playing");
      break;
    }
  }
  if (Engine::MainThread::PendingCount() > 0 || Engine::FrameLoop::FramesOwed()) Add(busy, "main-thread work queued");
  if (!Engine::TouchScreen::Current()->idle()) Add(busy, "a gesture");
  return busy;
}

void EnsureEventSystem() {
  if (Engine::EventSystem::current()) return;
  // Kept across scene loads, as the phone's one event system is.
  auto object = Engine::GameObject::CreateInScene("EventSystem", Engine::SceneManager::GetActiveScene());
  Engine::DontDestroyOnLoad(*object);
  object->AddComponent<Engine::EventSystem>();
  object->AddComponent<Engine::PointerInputModule>();
}

}  // namespace VNT::Script
