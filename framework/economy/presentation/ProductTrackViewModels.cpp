/*
 * Turns fetched product tracks into the view models that screens bind, and defines when two of
 * them are equal. The handler empties the collection, awaits the tracks, then maps and adds them
 * on a worker before it returns to the main thread. The mapper looks up products, currencies and
 * definitions by id and joins them into one object per track, whose entries share a single
 * settings object.
 */
#include "framework/economy/presentation/ProductTrackViewModels.h"

#include <exception>

#include "engine/async/MainThread.h"
#include "framework/content/core/ITimestampSegmentable.h"
#include "framework/content/presentation/core/DefinitionFields.h"

namespace Orvex::Economy {

namespace {
// Two nulls are equal, while one null and one object are not. The pointer test comes first, so a
// shared object is not compared field by field.
template <class T>
bool SameValue(const std::shared_ptr<T>& a, const std::shared_ptr<T>& b) {
  if (a == b) return true;
  return a && b && *a == *b;
}
}  // namespace

void ProductTrackDefinition::Deserialize(const Engine::AssetReader& fields) {
  id = fields.GetLong("id");
  metadata = Content::ReadMetadata(fields, "metadata");
}

bool ProductTrackViewModel::SettingsViewModel::operator==(const SettingsViewModel& other) const {
  return SameValue(currency, other.currency) && timeMode == other.timeMode && unlockMode == other.unlockMode &&
         missedBehaviour == other.missedBehaviour;
}

// The index takes part, so the same product at positions 0 and 2 gives two unequal entries.
bool ProductTrackViewModel::EntryViewModel::operator==(const EntryViewModel& other) const {
  return SameValue(product, other.product) && index == other.index && SameValue(settings, other.settings);
}

bool ProductTrackViewModel::IsActiveAndEnabled(std::int64_t currentTimestamp) const {
  if (!isEnabled) return false;
  return Content::ITimestampSegmentableExtensions::IsActive(startTimestamp, endTimestamp, currentTimestamp);
}

bool ProductTrackViewModel::operator==(const ProductTrackViewModel& other) const {
  return id == other.id && isEnabled == other.isEnabled && name == other.name && tags == other.tags &&
         trackTypeId == other.trackTypeId && entries == other.entries && settings == other.settings &&
         definition == other.definition && startTimestamp == other.startTimestamp && endTimestamp == other.endTimestamp;
}

// The input is dereferenced at once and must not be null; Refill tests each track before it calls
// this.
ProductTrackViewModelPtr ProductTrackViewModelMapper::MapSingle(const ProductTrackPtr& input) {
  const ProductTrack& track = *input;
  auto settings = std::make_shared<ProductTrackViewModel::SettingsViewModel>();
  settings->currency = _currencies->GetByIdentifier(track.settings.currencyId);
  settings->timeMode = track.settings.timeMode;
  settings->unlockMode = track.settings.unlockMode;
  settings->missedBehaviour = track.settings.missedBehaviour;

  auto entries = std::make_shared<std::vector<ProductTrackViewModel::EntryPtr>>();
  entries->reserve(track.entries.size());
  for (std::size_t i = 0; i < track.entries.size(); ++i) {
    auto entry = std::make_shared<ProductTrackViewModel::EntryViewModel>();
    entry->product = _products->GetByIdentifier(track.entries[i].productId);
    // Position in the fetched array, counted from 0: the third entry gets 2.
    entry->index = static_cast<std::int32_t>(i);
    // Each entry holds the same pointer as the track, so a change to the settings shows in all of
    // them.
    entry->settings = settings;
    entries->push_back(std::move(entry));
  }

  auto viewModel = std::make_shared<ProductTrackViewModel>(track.id, track.isEnabled, track.name, track.tags, track.trackTypeId,
                                                           std::move(entries), settings, _definitions->GetById(track.id));
  viewModel->startTimestamp = track.startTimestamp;
  viewModel->endTimestamp = track.endTimestamp;
  // Both end fields start out equal: a record ending at 500 gives 500 twice. A later change to
  // endTimestamp leaves this copy at 500.
  viewModel->contentEndTimestamp = track.endTimestamp;
  return viewModel;
}

// Output keeps the order and length of the input, so out[i] belongs to inputs[i]. No element may
// be null.
std::vector<ProductTrackViewModelPtr> ProductTrackViewModelMapper::MapMany(const std::vector<ProductTrackPtr>& inputs) {
  std::vector<ProductTrackViewModelPtr> out;
  out.reserve(inputs.size());
  for (const auto& input : inputs) out.push_back(MapSingle(input));
  return out;
}

Engine::Task<void> ProductTrackViewModelCollectionMapHandler::HandleAsync() {
  return Refill(_collection, _productTrackGetAllAction, _mapper);
}

// Static, with its pointers taken by value, so the coroutine frame owns what it uses. The handler
// may be destroyed while this is suspended without leaving it a dangling this.
Engine::Task<void> ProductTrackViewModelCollectionMapHandler::Refill(std::shared_ptr<IProductTrackViewModelCollection> collection,
                                                                     std::shared_ptr<IProductTrackGetAllAction> tracks,
                                                                     std::shared_ptr<IProductTrackViewModelMapper> mapper) {
  collection->Clear();
  ProductTrackList trackList = co_await tracks->ProcessAsync();
  // No list ends the refill here, still before the switch to the worker, and the collection stays
  // empty.
  if (!trackList) co_return;
  co_await Engine::SwitchToWorker();
  // C++ does not allow co_await inside a catch block, so the exception is kept here and the switch
  // back happens after it.
  std::exception_ptr failure;
  try {
    // Tracks are added one by one: if mapping the third throws, the first two remain in the
    // collection. Null tracks are skipped.
    for (const auto& track : *trackList)
      if (track) collection->Add(track->id, mapper->MapSingle(track));
  } catch (...) {
    failure = std::current_exception();
  }
  co_await Engine::SwitchToMain();
  // Rethrown only after the switch, so success and failure both leave the worker the same way.
  if (failure) std::rethrow_exception(failure);
}

}  // namespace Orvex::Economy
