/*
 * Fills a franchise dropdown from the current league. The presenter reads the league's franchises
 * through ExecuteAsync, and the read's handlers turn the outcome into one call on the view, using
 * the mapper for the entries.
 */
#include "game/leagues/presentation/FranchiseDropdownPresenter.h"

namespace VNT::Leagues {

// A missing list gives no entries, and null elements are skipped, so the result can be shorter
// than the list.
std::vector<UI::DropdownViewModel> FranchiseDropdownViewModelMapper::MapMany(const Account::FranchiseList& franchises) {
  std::vector<UI::DropdownViewModel> models;
  if (!franchises) return models;
  models.reserve(franchises->size());
  for (const auto& franchise : *franchises)
    if (franchise) models.emplace_back(franchise->id, franchise->name);
  return models;
}

FranchiseDropdownPresenter::FranchiseDropdownPresenter(std::shared_ptr<IFranchiseDropdownViewModelMapper> mapper,
                                                       std::shared_ptr<IFranchiseGetAllInLeagueAction> franchiseGetAllInLeague,
                                                       std::shared_ptr<ILeague> league,
                                                       std::shared_ptr<Orvex::Core::IMessageBus> messageBus)
    : Presenter(std::move(messageBus)),
      _mapper(std::move(mapper)),
      _franchiseGetAllInLeague(std::move(franchiseGetAllInLeague)),
      _league(std::move(league)) {}

Engine::Task<void> FranchiseDropdownPresenter::LoadDataAsync() {
  // Kept in the coroutine frame so that the presenter behind `this` in the handlers outlives the
  // await.
  auto keepAlive = Self();
  const auto league = _league ? _league->current() : nullptr;
  if (!league) {
    if (auto view = _view()) view->DidLoadNoData();
    co_return;
  }
  Engine::Task<Account::FranchiseList> reading = _franchiseGetAllInLeague->ProcessAsync(league->id);
  // Named, not written inside co_await: gcc 12 destroys a closure temporary there twice.
  auto onRead = [this](const Account::FranchiseList& franchises) {
    // Fetched when the read ends, not before it, since the view may have been unbound meanwhile.
    auto view = _view();
    if (!view) return;
    if (!franchises || franchises->empty()) view->DidLoadNoData();
    else view->DidLoadData(_mapper->MapMany(franchises));
  };
  auto onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToLoadData();
  };
  co_await ExecuteAsync(std::move(reading), onRead, onFailed);
}

}  // namespace VNT::Leagues
