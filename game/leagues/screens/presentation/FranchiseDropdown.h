#pragma once
// The franchise picker of the league screens: the current league's franchises by name in the one
// section "franchises", valued by franchise id. It loads its entries when it wakes.
//
//   Awake                the dropdown's wake (injection twice, BaseDropdown.h), then LoadDataAsync
//   DidLoadData          the entries; the row of the remembered value selected (none matching: the
//                        selection stays), the root canvas group fades in (0.2 s, in-out sine)
//   DidLoadNoData,       the root canvas group off at once (hidden, no input)
//   DidFailToLoadData
//   SetSelectedValue(v)  loaded: the entry of value v becomes current (none: no change); before:
//                        v is remembered for DidLoadData. Never raises onValueChanged.
// Main thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/collection-view/controls/BaseDropdown.h"
#include "framework/collection-view/controls/UIDropdownCell.h"
#include "game/leagues/presentation/FranchiseDropdownPresenter.h"

namespace VNT::Leagues {

class FranchiseDropdown : public Orvex::CollectionView::BaseDropdown<Orvex::CollectionView::UIDropdownCell>,
                          public UI::IDropdownView {
 public:
  static constexpr const char* kSection = "franchises";

  void Constructor(std::shared_ptr<IFranchiseDropDownPresenter> presenter);

  void DidLoadData(std::vector<UI::DropdownViewModel> models) override;
  void DidLoadNoData() override;
  void DidFailToLoadData() override;
  void SetSelectedValue(std::int64_t selectedValue);

  bool isLoaded() const { return _isLoaded; }

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;
  void Awake() override;

 private:
  void SelectValue(std::int64_t value);
  void Hide();

  std::shared_ptr<IFranchiseDropDownPresenter> _presenter;
  std::int64_t _initialValue = 0;
  bool _isLoaded = false;
};

}  // namespace VNT::Leagues
