/*
 * Loads one player's league statistics and lays them out as titled sections of rows. The
 * controller takes the player from the route, gives it to the view and then starts the presenter
 * with the player's id. The presenter answers the view with mapped figures, no data or a failure.
 * With figures, the view looks up the sections for the stored player's position and clones a
 * section template per type, which in turn clones a row template per definition. The player must
 * therefore be set before the figures arrive.
 */
#include "game/players/screens/info/PlayerStatisticsScreen.h"

#include "engine/anim/Ease.h"
#include "framework/ui/tweening/QVTweenExtensions.h"
#include "engine/core/GameObject.h"
#include "framework/core/foundation/Log.h"

namespace VNT::Players {

// Turns a missing context, an absent key and a value of another type into the same null result, so
// callers need a single null check and no exception handling for a wrong type.
UserPlayerViewModelPtr RoutedPlayer(const std::shared_ptr<Orvex::Core::Dictionary>& context, const char* key) {
  if (!context) return nullptr;
  Orvex::Core::Value routed;
  if (!context->TryGetValue(key, routed)) return nullptr;
  try {
    return routed.As<UserPlayerViewModelPtr>();
  } catch (const Engine::InvalidCastException&) {
    return nullptr;
  }
}

Engine::Task<void> PlayerStatisticsPresenter::LoadDataAsync(std::int64_t playerId) {
  const auto& league = _league->current();
  if (!league) {
    // No current league to read the figures of: nothing to show, nothing to ask.
    if (auto view = _view()) view->DidLoadNoData();
    co_return;
  }
  auto task = _getAction->ProcessAsync(PlayerStatisticsGetInput{league->id, playerId});
  // The view is fetched inside the callbacks and not before the wait, because the screen may have
  // been unbound by the time the statistics arrive.
  co_await ExecuteAsync(
      task,
      [this](const PlayerStatisticsPtr& statistics) {
        auto view = _view();
        if (!view) return;
        // An empty result takes the no-data path before mapping, so the mapper isn't asked to
        // handle one.
        if (IsDataEmpty(statistics))
          view->DidLoadNoData();
        else
          view->DidLoadData(_mapper->MapSingle(statistics));
      },
      [this](std::exception_ptr) {
        if (auto view = _view()) view->DidFailToLoadData();
      });
}

void PlayerStatisticsValueView::Bind(const PlayerStatisticsViewModelPtr& model, const Leagues::PlayerStatisticsDefinition& definition) {
  if (auto* title = _title.get()) {
    title->SetStringReference(definition.titleLocalization);
    title->RefreshString();
  }
  // The definition's binding picks the figure out of the model and writes it to the text view; a
  // definition without a binding still gets its title.
  if (definition.binding && _value.get()) definition.binding->Bind(_value.get()->SharedAs<Orvex::UI::UITextView>(), model);
}

void PlayerStatisticsSectionView::Attach(const Engine::LocalizedString& title, const PlayerStatisticsViewModelPtr& model,
                                         const std::vector<Leagues::PlayerStatisticsDefinitionPtr>& definitions) {
  if (auto* label = _titleLocalizeStringEvent.get()) {
    label->SetStringReference(title);
    label->RefreshString();
  }
  // The row in the template slot is a pattern for cloning and isn't filled itself. Three usable
  // definitions give three clones under this section, in the order of the list, and a null
  // definition is passed over.
  auto* row = _valueView.get();
  if (!row) return;
  for (const auto& definition : definitions) {
    if (!definition) continue;
    auto copy = Engine::Instantiate(*row->GetGameObject(), GetGameObject());
    auto value = copy->GetComponent<PlayerStatisticsValueView>();
    if (!value) continue;
    // Switching the clone on explicitly lets the template itself stay inactive.
    copy->SetActive(true);
    value->Bind(model, *definition);
    _rows.push_back(std::move(value));
  }
}

void PlayerStatisticsView::Awake() {
  BaseViewControllerView::Awake();
  if (auto* group = _viewPortCanvasGroup.get()) {
    group->SetAlpha(0);
    // Zero alpha only hides the group; input has to be turned off separately so that the hidden
    // content takes no touches.
    group->SetInteractableAndBlocksRaycasts(false, false);
  }
  if (auto* group = _statusCanvasGroup.get()) group->SetAlpha(0);
  if (auto* spinner = _activityIndicator.get()) spinner->SetEnabledWithDelay(0.2f);
}

void PlayerStatisticsView::SetPlayer(UserPlayerViewModelPtr player) {
  _userPlayer = std::move(player);
  if (auto* card = userPlayerBindableView.get()) card->Bind(_userPlayer);
}

void PlayerStatisticsView::DidLoadData(PlayerStatisticsViewModelPtr playerStatistics) {
  std::optional<Leagues::PlayerStatisticsSections> sections;
  // The sections stay unset without a catalogue, a player or the player's content. The code below
  // then adds no section but still reveals the viewport and stops the spinner.
  if (_collection && _userPlayer && _userPlayer->content) sections = _collection->GetSections(_userPlayer->content->position);
  auto* sectionTemplate = _sectionView.get();
  auto* content = _contentRectTransform.get();
  if (sections && sectionTemplate) {
    for (const auto& [type, definitions] : *sections) {
      auto copy = Engine::Instantiate(*sectionTemplate->GetGameObject(), content ? content->GetGameObject() : GetGameObject());
      auto section = copy->GetComponent<PlayerStatisticsSectionView>();
      if (!section) continue;
      copy->SetActive(true);
      const auto title = _collection->GetTitle(type);
      // A type the catalogue has no title for gets an empty localized string, and its rows are
      // still built.
      section->Attach(title.value_or(Engine::LocalizedString()), playerStatistics, definitions);
      _sections.push_back(std::move(section));
    }
  }
  if (auto* group = _viewPortCanvasGroup.get()) {
    Orvex::UI::QVTweenExtensions::DOFade(*group, 1, 0.2f).SetEase(Engine::Ease::InOutSine).SetLink(*group->GetGameObject());
    // Input is enabled straight away, without waiting for the 0.2 s fade to end.
    group->SetInteractableAndBlocksRaycasts(true, true);
  }
  if (auto* group = _statusCanvasGroup.get()) group->SetAlpha(0);
  if (auto* spinner = _activityIndicator.get()) spinner->SetDisabled();
}

void PlayerStatisticsView::ShowEmptyState() {
  if (auto* group = _viewPortCanvasGroup.get()) {
    group->SetAlpha(0);
    group->SetInteractableAndBlocksRaycasts(false, false);
  }
  if (auto* group = _statusCanvasGroup.get())
    Orvex::UI::QVTweenExtensions::DOFade(*group, 1, 0.2f).SetEase(Engine::Ease::InOutSine).SetLink(*group->GetGameObject());
  if (auto* spinner = _activityIndicator.get()) spinner->SetDisabled();
}

void PlayerStatisticsView::DidLoadNoData() {
  BaseViewControllerView::DidLoadNoData();
  ShowEmptyState();
}

// A failed load shows the empty state too: the spinner must not keep turning.
void PlayerStatisticsView::DidFailToLoadData() {
  BaseViewControllerView::DidFailToLoadData();
  ShowEmptyState();
}

void PlayerStatisticsViewController::ViewDidLoad() {
  EmbeddedViewController::ViewDidLoad();
  auto player = RoutedPlayer(context());
  // The player is stored before the load starts, since DidLoadData reads the position from it.
  // Without a routed player no load is started.
  if (view) view->SetPlayer(player);
  if (presenter() && player) presenter()->LoadDataAsync(player->id).Forget();
}

}  // namespace VNT::Players
