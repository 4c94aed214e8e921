/*
 * Fills the index page's entries from a page of groups, turns a tap on an entry into a jump, and
 * starts the menu tile's loading. The page passes its jump action down to each entry, which stores
 * it with its group and uses both when tapped.
 */
#include "game/progression/collection-book/presentation/ScrapbookIndexPage.h"

#include <utility>

namespace VNT::Progression {

void ScrapbookIndexPageCellView::Configure(ScrapbookViewModelPtr model, JumpAction onClick) {
  if (auto* view = _scrapbookBindableView.get()) view->Bind(model);
  if (auto* view = _rewardBindableView.get()) view->Bind(model && model->reward ? model->reward->reward : nullptr);
  if (!model) return;
  _onClickAction = std::move(onClick);
  _viewModel = std::move(model);
  using State = Orvex::UI::StyleBootstrap::State;
  // Completion is tested first, so a completed group is Selected even while its reward is
  // claimable.
  const State state = _viewModel->isCompleted()                                  ? State::Selected
                      : (_viewModel->reward && _viewModel->reward->isClaimAble) ? State::Highlighted
                                                                                  : State::Default;
  if (auto* style = _styleBootstrap.get()) style->ApplyStyles(state);
  if (auto* button = _linkToSectionButton.get()) {
    // Pooled entries are configured again and again; without removing the earlier handler, one tap
    // would jump several times.
    if (_linked) button->onClick.Remove(_linkToken);
    _linkToken = button->onClick.Add([this] { LinkToSection(); });
    _linked = true;
  }
}

void ScrapbookIndexPageCellView::LinkToSection() {
  if (!_onClickAction || !_viewModel || !_viewModel->definition) return;
  _onClickAction(PageType::Collection, static_cast<std::int32_t>(static_cast<std::uint32_t>(_viewModel->definition->id)));
}

// The tap handler holds a plain pointer to this entry, so it has to leave the button before the
// entry is gone.
void ScrapbookIndexPageCellView::OnDestroy() {
  if (_linked)
    if (auto* button = _linkToSectionButton.get()) button->onClick.Remove(_linkToken);
  _linked = false;
  UIView::OnDestroy();
}

void ScrapbookIndexPagePoolAbleView::Configure(const PagePtr& page, std::int32_t startIndex, const JumpAction& onClick) {
  BaseScrapbookPoolAblePageView::Configure(page, startIndex, onClick);
  if (!page) return;
  for (std::size_t i = 0; i < _scrapbookBindableViews.size(); ++i) {
    const auto& entry = _scrapbookBindableViews[i];
    if (!entry) continue;
    const auto index = static_cast<std::size_t>(startIndex) + i;
    // Start 4 and entry 2 ask for group 6, which a page of 6 groups answers with none. The sign
    // test is needed because a start of -1 plus entry 1 wraps round to 0 and would pass the size
    // test.
    entry->Configure(startIndex >= 0 && index < page->models.size() ? page->models[index] : nullptr, onClick);
  }
}

void ScrapbookTileView::DidLoadData(bool hasUnclaimedRewards) {
  if (hasUnclaimedRewards) SetTileToClaimableState();
  else SetTileToDefaultState();
}

// Loads without waiting for the result, exactly as the unavailable case does; a tile without a
// presenter skips it.
void ScrapbookTileViewController::OnRemoteContentAvailable() {
  if (const auto& tilePresenter = presenter()) tilePresenter->LoadDataAsync().Forget();
}

void ScrapbookTileViewController::OnRemoteContentUnavailable() {
  if (const auto& tilePresenter = presenter()) tilePresenter->LoadDataAsync().Forget();
}

}  // namespace VNT::Progression
