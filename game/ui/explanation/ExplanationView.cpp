/*
 * Loads the entries of an explanation in parallel and joins their animations into one paused
 * sequence that PlayAppear starts later. ConfigureAsync starts one coroutine per entry, waits for
 * the whole set, then passes the views in index order to GenerateAppearSequence. Both coroutines
 * may outlive the view, so after each wait they go on through a locked guard instead of `this`.
 * The load handles are the shared state: each load adds one and OnDestroy releases them.
 */
#include "game/ui/explanation/ExplanationView.h"

#include <exception>
#include <utility>

#include "engine/anim/Tweening.h"
#include "engine/async/WeakGuard.h"
#include "engine/async/WhenAll.h"
#include "engine/content/ContentDelivery.h"
#include "framework/core/foundation/Log.h"

namespace VNT::UI {

namespace {
// Returns a strong pointer that keeps the view in memory while the caller uses it, or null when
// the object is gone or already marked destroyed.
template <class T>
std::shared_ptr<T> Live(const Engine::WeakGuard<T>& guard) {
  auto self = guard.Lock();
  return self && !self->isNullOrDestroyed() ? self : nullptr;
}
}  // namespace

Engine::Task<void> ExplanationView::ConfigureAsync(std::function<void()> onCompleted) {
  Engine::WeakGuard guard(this);
  // A missing definition counts as zero entries: nothing is loaded, yet the content sequence is
  // still made and onCompleted still runs. It also means InstantiateFlowEntryView is not called
  // with a null definition.
  const std::size_t count = _explanationFlowDefinition ? _explanationFlowDefinition->data.size() : 0;
  std::vector<Engine::Task<std::shared_ptr<ExplanationFlowEntryView>>> loads;
  loads.reserve(count);
  for (std::size_t i = 0; i < count; ++i) loads.push_back(InstantiateFlowEntryView(static_cast<int>(i)));
  const auto views = co_await Engine::WhenAll(std::move(loads));
  auto self = Live(guard);
  if (!self) co_return;  // destroyed meanwhile: its entries went with its handles
  if (self->_sequence) self->_sequence.Kill(true);
  Engine::Sequence entries = self->GenerateAppearSequence(views);
  Engine::Sequence sequence = self->_appearContentAnimationController
                                  ? self->_appearContentAnimationController->GenerateSequence()
                                  : Engine::Tweening::Sequence();
  // The entries' sequence is placed at a set time, so it can overlap the content's own animation
  // instead of waiting for its end.
  sequence.Insert(self->_insertAppearFlowEntryViewAtPosition, entries);
  // Paused so that the animation waits for PlayAppear, which the screen may call well after
  // loading.
  sequence.Pause();
  self->_sequence = sequence;
  if (onCompleted) onCompleted();
}

Engine::Task<std::shared_ptr<ExplanationFlowEntryView>> ExplanationView::InstantiateFlowEntryView(int index) {
  Engine::WeakGuard guard(this);
  // The coroutine keeps its own reference to the definition, so the data read after the wait stays
  // alive whatever happens to the view's field.
  const auto definition = _explanationFlowDefinition;
  auto handle = Engine::ContentDelivery::InstantiateAsync<Engine::GameObject>(definition->instanceView.RuntimeKey());
  // Stored before the wait, so that OnDestroy can release a load that is still pending.
  _handles.push_back(handle);
  std::shared_ptr<Engine::GameObject> object;
  try {
    object = co_await handle.Task();
  } catch (...) {
    object = nullptr;  // a failed or released load produced no object (logged below while the view lives)
  }
  auto self = Live(guard);
  if (!self) co_return nullptr;
  std::shared_ptr<ExplanationFlowEntryView> entry;
  if (object) {
    if (auto* parent = self->_explanationFlowRectTransform.get()) object->SetParent(parent->GetGameObject());
    entry = object->GetComponent<ExplanationFlowEntryView>();
  }
  if (!entry) {
    Orvex::Core::Log::Error(Orvex::Core::LogChannel::General, "Failed to instantiate instance.", self.get());
    co_return nullptr;
  }
  // The index was taken from the same definition's size in ConfigureAsync, so it is in range as
  // long as the list doesn't shrink during the load.
  entry->Configure(index, definition->data[static_cast<std::size_t>(index)]);
  co_return entry;
}

Engine::Sequence ExplanationView::GenerateAppearSequence(
    const std::vector<std::shared_ptr<ExplanationFlowEntryView>>& views) {
  Engine::Sequence sequence = Engine::Tweening::Sequence();
  for (std::size_t i = 0; i < views.size(); ++i) {
    // An entry that failed has nothing to animate; the others keep their own start times.
    if (!views[i]) continue;
    // The start time comes from the index, not from the number of views that loaded. With a delay
    // of 0.1, entries 0, 1 and 2 start at 0, 0.1 and 0.2; if entry 1 failed, entry 2 still starts
    // at 0.2.
    sequence.Insert(static_cast<float>(i) * _appearEntryDelay, views[i]->GetAppearSequence());
  }
  return sequence;
}

void ExplanationView::PlayAppear() {
  if (_sequence) _sequence.Play();
}

void ExplanationView::OnDestroy() {
  BaseViewControllerView::OnDestroy();
  // Taken out first: releasing a pending load resumes its waiting coroutine at once.
  auto handles = std::move(_handles);
  // Gives the moved-from member a definite empty state, so code resumed by a release can't disturb
  // the local list being walked.
  _handles.clear();
  for (auto& handle : handles)
    if (handle.IsValid()) handle.Release();
}

}  // namespace VNT::UI
