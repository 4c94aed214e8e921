/*
 * Turns the franchise list delivered by a presenter into dropdown rows and keeps one of them
 * selected by franchise id. Waking starts the load, and the answer comes back through the DidLoad
 * callbacks. A selection made before the rows exist is parked in _initialValue and applied once
 * they arrive, with _isLoaded choosing between the two paths.
 */
#include "game/leagues/screens/presentation/FranchiseDropdown.h"

#include "engine/ui/CanvasGroup.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"

namespace VNT::Leagues {

using Orvex::CollectionView::UIDropdownEntry;

void FranchiseDropdown::CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) {
  BaseDropdown::CollectInjectionMethods(methods);
  methods.Add(&FranchiseDropdown::Constructor);
}

void FranchiseDropdown::Constructor(std::shared_ptr<IFranchiseDropDownPresenter> presenter) {
  // The base dropdown injects twice: the second presenter replaces the first, which lets go of us.
  if (_presenter) _presenter->Unbind();
  _presenter = std::move(presenter);
  if (_presenter) _presenter->Bind(SharedAs<FranchiseDropdown>());
}

void FranchiseDropdown::Awake() {
  BaseDropdown::Awake();
  // Runs after the base wake, which does the injecting, so the request goes to the presenter that
  // stays bound.
  if (_presenter) _presenter->LoadDataAsync();
}

void FranchiseDropdown::DidLoadData(std::vector<UI::DropdownViewModel> models) {
  auto entries = std::make_shared<std::vector<UIDropdownEntry>>();
  entries->reserve(models.size());
  for (auto& model : models) entries->push_back(UIDropdownEntry{.icon = nullptr, .title = std::move(model.title), .value = model.value});
  // SetDataSource shows the root at once; it is faded in from hidden below.
  auto dataSource = std::make_shared<DataSource>();
  dataSource->Add(kSection, entries);
  SetDataSource(dataSource);
  // Needs the rows in place, as it searches them. Called directly because _isLoaded is still false
  // here, so SetSelectedValue would only store the value again.
  SelectValue(_initialValue);
  if (Engine::CanvasGroup* root = _rootCanvasGroup.get()) {
    root->SetAlpha(0);
    Orvex::UI::CanvasGroupExtensions::EnableCanvasGroup(*root, true, 0.2f, Engine::Ease::InOutSine, 0);
  }
  _isLoaded = true;
}

void FranchiseDropdown::DidLoadNoData() { Hide(); }

void FranchiseDropdown::DidFailToLoadData() { Hide(); }

void FranchiseDropdown::SetSelectedValue(std::int64_t selectedValue) {
  if (!_isLoaded) {
    _initialValue = selectedValue;
    return;
  }
  SelectValue(selectedValue);
}

void FranchiseDropdown::SelectValue(std::int64_t value) {
  const auto entries = GetValuesInSection(0);
  if (!entries) return;
  // The first match wins: with ids 7, 12 and 30, value 12 selects row 1.
  for (std::size_t row = 0; row < entries->size(); ++row)
    if ((*entries)[row].value == value) {
      UIDropdown::SetSelectedItem(0, static_cast<std::int32_t>(row));
      return;
    }
}

void FranchiseDropdown::Hide() {
  if (Engine::CanvasGroup* root = _rootCanvasGroup.get()) Orvex::UI::CanvasGroupExtensions::DisableCanvasGroup(*root, false);
}

}  // namespace VNT::Leagues
