#pragma once
// The replay's play list: every play added so far, in sections keyed by quarter number (a quarter
// not yet in the list starts a section at the end).
//
//   AddPlay(play, animated)   appends to its quarter's list, sets the data again and scrolls to the end
//   AppendPlay(play)          appends only (a list out of sight); ShowPlays(animated) then sets the
//                             data and scrolls to the end once
//   cells                     headers: the quarter number; items: the play with its possessing
//                             franchise and user, odd rows of a section Highlighted, even Default
//   sizes                     the layout's inset width; items `_cellHeight`, headers 70
//   header title              i = min(count − 1, quarter): entry i of `_quarterTexts` when i is 4 or
//                             less, else "Overtime"; no texts: no title
// Main thread.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/text/LocalizedString.h"
#include "engine/ui/ComponentRef.h"
#include "framework/collection-view/views/BaseCollectionView.h"
#include "framework/collection-view/views/BaseCollectionViewCell.h"
#include "framework/ui/components/UITextView.h"
#include "game/match/presentation/MatchDriveViewModels.h"
#include "game/match/presentation/MatchPlayBindings.h"
#include "startup/account/bindings/FranchiseBindableView.h"
#include "startup/account/bindings/UserBindableView.h"

namespace VNT::Match {

class MatchExperiencePlayListCollectionViewCell : public Orvex::CollectionView::BaseCollectionViewCell<MatchPlayViewModelPtr> {
 public:
  using BaseCollectionViewCell::Configure;
  MatchPlayBindableView* _matchPlayBindableView = nullptr;
  Account::FranchiseBindableView* _franchiseBindableView = nullptr;
  Account::UserBindableView* _userBindableView = nullptr;

  void Configure(MatchPlayViewModelPtr model, Orvex::CollectionView::IndexPath indexPath, bool shouldAnimateAppear) override;
  // The style state a row shows: odd rows of a section are highlighted.
  static Orvex::UI::StyleBootstrap::State StateOf(const Orvex::CollectionView::IndexPath& indexPath);
};

class MatchExperiencePlayListCollectionViewHeader : public Orvex::CollectionView::BaseCollectionViewCell<std::int32_t> {
 public:
  using BaseCollectionViewCell::Configure;
  Engine::ComponentRef<Orvex::UI::UITextView> _titleTextView;
  std::vector<Engine::LocalizedString> _quarterTexts;

  void Configure(std::int32_t model, Orvex::CollectionView::IndexPath indexPath, bool shouldAnimateAppear) override;
  // The title of a quarter; "" without quarter texts.
  std::string TitleOf(std::int32_t quarter) const;
};

class MatchExperiencePlayListCollectionView : public Orvex::CollectionView::BaseCollectionView<std::int32_t, MatchPlayViewModelPtr> {
 public:
  using Base = Orvex::CollectionView::BaseCollectionView<std::int32_t, MatchPlayViewModelPtr>;
  float _cellHeight = 0;

  void AddPlay(const MatchPlayViewModelPtr& play, bool animated);
  void AppendPlay(const MatchPlayViewModelPtr& play);
  void ShowPlays(bool animated);
  // The plays added so far, by quarter.
  const std::shared_ptr<DataSource>& plays() const noexcept { return _plays; }

 protected:
  bool SectionHasHeader(std::int32_t) override { return true; }
  std::shared_ptr<Cell> GetCellForIndexPath(const Orvex::CollectionView::IndexPath& indexPath) override;
  Engine::Vector2 SizeForItemAtIndexPath(const Orvex::CollectionView::IndexPath& indexPath) override;

 private:
  // The quarters' lists are made with the view, so a quarter's first play, at a play's end in the
  // middle of a drive, allocates nothing (four quarters and an overtime; a further one is made then).
  static constexpr std::size_t kQuartersReserved = 5;
  static std::shared_ptr<DataSource> MakePlays();
  static std::vector<ItemListPtr> MakeQuarterLists();
  std::shared_ptr<DataSource> _plays = MakePlays();
  std::vector<ItemListPtr> _quarterLists = MakeQuarterLists();
};

}  // namespace VNT::Match

namespace Orvex::CollectionView {
extern template class UICollectionView<std::int32_t, VNT::Match::MatchPlayViewModelPtr>;
extern template class internal::StatusCollectionView<std::int32_t, VNT::Match::MatchPlayViewModelPtr>;
extern template class BaseCollectionView<std::int32_t, VNT::Match::MatchPlayViewModelPtr>;
}  // namespace Orvex::CollectionView
