/*
 * Loads one past season's history and turns it into rows. The presenter reads the year from a
 * server setting, asks the action for its trackers and lets the mapper pair each one with its
 * definition and the tier collection; the view then gives the models to the list or shows the
 * empty state. The row bindings work from these models alone. A tier is not stored in a model but
 * looked up from its value at each bind.
 */
#include "game/progression/season-reset/presentation/SeasonHistoryScreen.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/Exceptions.h"
#include "engine/text/NumberFormat.h"
#include "framework/ui/components/LocalizeStringEvent.h"

namespace VNT::SeasonReset {

// Built on the first call and kept for the rest of the run, so the returned reference stays valid.
// Only MapMany consults it; MapSingle would still map a hidden key.
const std::vector<std::string>& SeasonResetHistoryConstants::BlacklistedKeys() {
  static const std::vector<std::string> keys{"UniqueRookies2024"};
  return keys;
}

void SeasonHistoryDefinitionCollection::Deserialize(const Engine::AssetReader& fields) {
  CollectionConfigAssetBase::Deserialize(fields);
  // Cleared first, so reading again from an asset without the field does not leave an earlier
  // fallback in place.
  _fallbackDefinition.reset();
  if (fields.Has("_fallbackDefinition")) {
    _fallbackDefinition = std::make_shared<SeasonHistoryDefinition>();
    _fallbackDefinition->Deserialize(fields.GetObject("_fallbackDefinition"));
  }
}

// Scans the items in order, skipping null ones, so the first of two definitions with one key wins.
// The result is null when neither a match nor a fallback exists, and callers must allow for that.
SeasonHistoryDefinitionPtr SeasonHistoryDefinitionCollection::GetByKeyOrDefault(const std::string& key) {
  for (const auto& definition : _items)
    if (definition && definition->key == key) return definition;
  return _fallbackDefinition;
}

SeasonHistoryTrackerViewModelPtr SeasonHistoryTrackerViewModelMapper::MapSingle(const SeasonResetHistoryTrackerPtr& tracker) {
  auto model = std::make_shared<SeasonHistoryTrackerViewModel>();
  if (!tracker) return model;
  model->key = tracker->key;
  model->progress = tracker->progress;
  model->tierCollection = _tiers;
  model->visual = _definitions ? _definitions->GetByKeyOrDefault(tracker->key) : nullptr;
  return model;
}

SeasonHistoryTrackerViewModelList SeasonHistoryTrackerViewModelMapper::MapMany(const SeasonResetHistoryTrackerList& trackers) {
  SeasonHistoryTrackerViewModelList models;
  if (!trackers) return models;
  const auto& hidden = SeasonResetHistoryConstants::BlacklistedKeys();
  for (const auto& tracker : *trackers) {
    // Null trackers are dropped here, as MapSingle would turn them into blank models. Trackers
    // TierPoints, null and UniqueRookies2024 give one model.
    if (!tracker || std::find(hidden.begin(), hidden.end(), tracker->key) != hidden.end()) continue;
    models.push_back(MapSingle(tracker));
  }
  return models;
}

// ---- Screen ---------------------------------------------------------------------------------------

Engine::Task<void> SeasonHistoryPresenter::LoadDataAsync() {
  const auto setting = _settings ? _settings->GetByIdentifier(SeasonResetHistoryConstants::seasonHistoryYearSettingIdentifier) : nullptr;
  // An absent setting becomes an already failed task, not a throw, so it goes through the same
  // failure callback as a failed request.
  auto history = setting ? _historyGetAction->ProcessAsync(static_cast<std::int32_t>(setting->value))
                         : Engine::Task<SeasonResetHistoryTrackerList>::FromException(
                               Engine::InvalidOperationException("No server setting \"SeasonHistoryDisplayYear\"."));
  // Named before the await: gcc 12 mishandles capturing temporaries there.
  std::function<void(const SeasonResetHistoryTrackerList&)> completion = [this](const SeasonResetHistoryTrackerList& trackers) {
    const SeasonHistoryTrackerViewModelList models = _mapper->MapMany(trackers);
    // Asked for when the answer arrives, as the view may have been unbound during the wait.
    auto view = _view();
    if (!view) return;
    if (models.empty()) view->DidLoadNoData();
    else view->DidLoadData(models);
  };
  Orvex::Presentation::FailureCallback failure = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToLoadData();
  };
  // The task and both callbacks are locals of this coroutine, so they stay alive until the await
  // ends.
  co_await ExecuteAsync<SeasonResetHistoryTrackerList>(history, completion, failure);
}

void SeasonHistoryView::DidLoadData(const SeasonHistoryTrackerViewModelList& trackers) {
  // The list gets its own copy of the vector, since the presenter's one is a local of its load
  // callback; the models themselves are shared.
  if (auto* list = collectionView.get()) list->SetDataSource(std::make_shared<SeasonHistoryTrackerViewModelList>(trackers));
}

void SeasonHistoryView::ShowEmptyState() {
  if (auto* list = collectionView.get()) list->ShowEmptyState(true);
}

// ---- Row bindings ---------------------------------------------------------------------------------

void SeasonHistoryKeyTextBinding::Bind(std::shared_ptr<Orvex::UI::LocalizeStringEvent> text, std::shared_ptr<SeasonHistoryTrackerViewModel> model) {
  if (text && model && model->visual) text->SetStringReference(model->visual->keyString);
}

std::string SeasonHistoryProgressTextBinding::GetText(const SeasonHistoryTrackerViewModel& model) {
  const std::string pattern = model.visual ? model.visual->numberFormatting : std::string();
  return Engine::FormatNumber(model.progress, pattern, Engine::Culture::Current());
}

void SeasonHistoryProgressTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<SeasonHistoryTrackerViewModel> model) {
  if (text && model) text->SetText(GetText(*model));
}

void SeasonHistorySpriteBinding::Bind(std::shared_ptr<Orvex::UI::UIImageView> image, std::shared_ptr<SeasonHistoryTrackerViewModel> model) {
  // Setting null clears the image, so a reused row does not keep an earlier row's icon.
  if (image && model) image->SetSprite(model->visual ? model->visual->visualSprite : nullptr);
}

Orvex::Content::TierDefinitionPtr SeasonHistoryTier(const SeasonHistoryTrackerViewModel& model) {
  // NaN has to be caught first: clamp would pass it through, and converting it to an integer is
  // undefined.
  if (!model.tierCollection || std::isnan(model.progress)) return nullptr;
  // Truncated towards zero; values beyond the 32-bit range read as its bounds.
  constexpr double low = std::numeric_limits<std::int32_t>::min();
  constexpr double high = std::numeric_limits<std::int32_t>::max();
  // Clamped before the cast, because converting an out-of-range double is undefined. 3,000,000,000
  // becomes 2,147,483,647 and -0.5 becomes 0.
  const auto points = static_cast<std::int32_t>(std::clamp(std::trunc(model.progress), low, high));
  return model.tierCollection->GetByPoints(points);
}

void SeasonHistoryTierSpriteBinding::Bind(std::shared_ptr<Orvex::UI::UIImageView> image, std::shared_ptr<SeasonHistoryTrackerViewModel> model) {
  if (!image || !model) return;
  const auto tier = SeasonHistoryTier(*model);
  image->SetSprite(tier ? tier->largeTierSprite : nullptr);
}

std::string SeasonHistoryTierProgressTextBinding::GetText(const SeasonHistoryTrackerViewModel& model) {
  const auto tier = SeasonHistoryTier(model);
  // The empty text for no tier also wipes the level a reused row showed before.
  return tier ? std::to_string(tier->level) : std::string();
}

void SeasonHistoryTierProgressTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<SeasonHistoryTrackerViewModel> model) {
  if (text && model) text->SetText(GetText(*model));
}

}  // namespace VNT::SeasonReset
