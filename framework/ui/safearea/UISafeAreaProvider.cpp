/*
 * Turns the screen's safe area into margins and hands them to the registered consumers. Two paths
 * end in ApplyFrom: Update starts from priority 0 when the screen's area changes, and the
 * before-render hook starts from the lowest pending priority after a registration. Both work from
 * _currentSafeArea, which Update writes, so consumers registered before the first change is seen
 * get their margins from Update. The list stays sorted by priority, and ApplyFrom walks it in that
 * order.
 */
#include "framework/ui/safearea/UISafeAreaProvider.h"

#include <algorithm>

#include "engine/ui/Screen.h"
#include "framework/ui/components/UIRootWindow.h"

namespace Orvex::UI {

UISafeAreaProvider::UISafeAreaProvider()
    : _defaultSafeArea(0, 0, static_cast<float>(Engine::Screen::width()), static_cast<float>(Engine::Screen::height())) {}

void UISafeAreaProvider::Register(const std::shared_ptr<IUISafeArea>& safeArea) {
  if (!safeArea) return;
  _isDirty = true;
  const int id = safeArea->GetObjectID();
  // A consumer already listed keeps its first entry and the priority read then.
  if (std::any_of(_safeAreas.begin(), _safeAreas.end(), [id](const Entry& e) { return e.objectId == id; })) return;
  const unsigned int priority = safeArea->GetPriority();
  _safeAreas.push_back({.priority = priority, .objectId = id, .consumer = safeArea});
  std::stable_sort(_safeAreas.begin(), _safeAreas.end(),
                   [](const Entry& a, const Entry& b) { return a.priority < b.priority; });
  // -1 means that nothing is pending. Otherwise the lower priority wins: with 12 pending,
  // registering 7 makes it 7, while registering 20 leaves 12.
  if (_reloadFromPriority == -1 || _reloadFromPriority >= static_cast<long long>(priority))
    _reloadFromPriority = static_cast<int>(priority);
}

void UISafeAreaProvider::Unregister(const IUISafeArea& safeArea) {
  const int id = safeArea.GetObjectID();
  std::erase_if(_safeAreas, [id](const Entry& e) { return e.objectId == id; });
}

void UISafeAreaProvider::SetSafeAreaRecalculationEnabled(bool isEnabled) {
  _shouldRecalculateOnSafeAreaChange = isEnabled;
  // Update compares against this, so it reacts to changes after this call and not to one made
  // while watching was off.
  _safeAreaReferenceForComparison = Engine::Screen::safeArea();
}

void UISafeAreaProvider::Awake() {
  Core::SceneSingleton<UISafeAreaProvider>::Awake();
  std::weak_ptr<UISafeAreaProvider> weak = SharedAs<UISafeAreaProvider>();
  _renderSubscription = Engine::Canvas::willRenderCanvases().Add([weak] {
    if (auto self = weak.lock()) self->OnWillRenderCanvases();
  });
}

void UISafeAreaProvider::Start() {
  auto window = Engine::FindObjectOfType<UIRootWindow>();
  if (!window || !window->GetGameObject()) return;
  if (auto canvas = window->GetGameObject()->GetComponentInParent<Engine::Canvas>(true)) _rootCanvas = canvas;
}

void UISafeAreaProvider::Update() {
  if (!_shouldRecalculateOnSafeAreaChange) return;
  const Engine::Rect s = Engine::Screen::safeArea();
  if (s == _safeAreaReferenceForComparison) return;
  _safeAreaReferenceForComparison = s;
  _currentSafeArea = s;
  const auto d = static_cast<float>(_androidDefaultInset);
  const auto w = static_cast<float>(Engine::Screen::width());
  const auto h = static_cast<float>(Engine::Screen::height());
  // The edge tests read the untouched s, so one side's change cannot sway another's. With d = 24
  // and an area of (0, 0, 1080, 2300) on a 1080 x 2400 screen, the result is (24, 24, 1032, 2276):
  // three sides gain 24 and the far end of y keeps its own 100.
  if (_androidDefaultInset >= 1) {
    if (s.x == 0) {
      _currentSafeArea.x = d;
      _currentSafeArea.width -= d;
    }
    if (s.y == 0) {
      _currentSafeArea.y = d;
      _currentSafeArea.height -= d;
    }
    if (s.width == w - s.x) _currentSafeArea.width -= d;
    if (s.height == h - s.y) _currentSafeArea.height -= d;
  }
  ApplyFrom(0);
}

void UISafeAreaProvider::OnWillRenderCanvases() {
  if (!_isDirty || _reloadFromPriority < 0) return;
  _isDirty = false;
  ApplyFrom(_reloadFromPriority);
  _reloadFromPriority = -1;
}

void UISafeAreaProvider::ApplyFrom(int priority) {
  if (_currentSafeArea == _defaultSafeArea) return;
  // Before the first watch there is no area yet: an empty one would squeeze every consumer to nothing.
  if (_currentSafeArea.width <= 0 || _currentSafeArea.height <= 0) return;
  const Engine::Rect c = _currentSafeArea;
  const auto w = static_cast<float>(Engine::Screen::width());
  const auto h = static_cast<float>(Engine::Screen::height());
  // Left, far end of y, right, near end of y. The area (24, 24, 1032, 2276) on a 1080 x 2400
  // screen gives (24, 100, 24, 24).
  _inset = {c.x, h - c.y - c.height, w - c.x - c.width, c.y};
  _outset = {-_inset.x, -_inset.y, -_inset.z, -_inset.w};
  auto canvas = _rootCanvas.lock();
  const auto mode = canvas ? canvas->renderMode() : Engine::RenderMode::ScreenSpaceOverlay;
  // A copy: a consumer may register or unregister others while it is applied.
  const auto entries = _safeAreas;
  for (const auto& entry : entries) {
    if (static_cast<long long>(entry.priority) < priority) continue;
    if (auto consumer = entry.consumer.lock()) consumer->Set(_inset, _outset, mode);
  }
}

void UISafeAreaProvider::OnDestroy() {
  Core::SceneSingleton<UISafeAreaProvider>::OnDestroy();
  if (_renderSubscription) Engine::Canvas::willRenderCanvases().Remove(_renderSubscription);
  _renderSubscription = 0;
}

}  // namespace Orvex::UI
