#pragma once
// The property screens of the player filter: each edits one property of the one shared filter the
// route context holds under "filter" (the very object the opener holds; nothing is copied back).
//
//   BasePlayerFilterView            the property view: Bind(filter) loads the edit, ClearFilter
//                                   empties the property in the filter at once and binds again,
//                                   ApplyFilter writes the edit into the filter
//   BasePlayerFilterViewT<T>        adds `_data`, the edit, written only by ApplyFilter
//   BasePlayerFilterViewController  on load: the context's filter bound to the view, clear resets
//                                   the property and stays, apply writes and removes the screen
//                                   (animated); both buttons are attached once, at the first load
//   PlayerFilterPriceView           two price inputs: a text that reads as a whole number (in the
//                                   current culture) is the bound, an empty text or one that does
//                                   not read is no value, and no value leaves the filter's bound on
//                                   apply (only clear removes a price bound)
// Main thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/base/Event.h"
#include "engine/ui/ComponentRef.h"
#include "framework/core/foundation/IDictionaryExtensions.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/presentation/screens/ModalViewController.h"
#include "framework/ui/components/UIButton.h"
#include "framework/ui/input/BaseInputView.h"
#include "game/players/presentation/PlayerFilterViewModel.h"

namespace VNT::Players {

namespace PlayerFilterRouteKeys {
inline constexpr const char* kFilter = "filter";
}  // namespace PlayerFilterRouteKeys

// An optional min and max of one property as a screen edits it.
template <class T>
struct PlayerFilterRange {
  std::optional<T> min{};
  std::optional<T> max{};
  bool operator==(const PlayerFilterRange&) const = default;
};

class BasePlayerFilterView : public Orvex::Presentation::BaseViewControllerView {
 public:
  using Property = PlayerFilterViewModel::Property;

  virtual Property _filterProperty() const = 0;
  // Stores the filter; the concrete views also load their edit and refresh their controls.
  virtual void Bind(PlayerFilterViewModelPtr filter) { _filter = std::move(filter); }
  // Resets the property in the shared filter at once, then shows the result.
  virtual void ClearFilter();
  virtual void ApplyFilter() = 0;

  const PlayerFilterViewModelPtr& filter() const noexcept { return _filter; }

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<Orvex::UI::UIButton> applyButton;
  Engine::ComponentRef<Orvex::UI::UIButton> clearButton;

 protected:
  PlayerFilterViewModelPtr _filter;
};

template <class T>
class BasePlayerFilterViewT : public BasePlayerFilterView {
 public:
  const T& data() const noexcept { return _data; }

 protected:
  T _data{};
};

namespace internal {

// The load both controller bases share: the context's filter, bound to the view, and the two
// buttons (once per screen).
template <class TController>
void LoadPlayerFilterScreen(TController& screen, PlayerFilterViewModelPtr& filter, bool& attached) {
  const auto& context = screen.context();
  filter = context ? Orvex::Core::Extensions::GetValue<PlayerFilterViewModelPtr>(*context, PlayerFilterRouteKeys::kFilter,
                                                                                  nullptr)
                   : nullptr;
  auto* view = screen.view.get();
  if (view == nullptr) return;
  view->Bind(filter);
  if (attached) return;
  attached = true;
  std::weak_ptr<TController> weak = screen.template SharedAs<TController>();
  if (Orvex::UI::UIButton* clear = view->clearButton.get()) {
    clear->onClick.Add([weak] {
      if (auto self = weak.lock(); self && self->view) self->view->ClearFilter();
    });
  }
  if (Orvex::UI::UIButton* apply = view->applyButton.get()) {
    apply->onClick.Add([weak] {
      auto self = weak.lock();
      if (!self || !self->view) return;
      self->view->ApplyFilter();
      if (auto stack = self->navigationController.lock())
        stack->Remove(self->template SharedAs<Orvex::Presentation::UIViewController>(), true);
    });
  }
}

}  // namespace internal

// A modal property screen; the presenter form (TViewInterface, TPresenter) is the name screen's.
template <class TView, class TViewInterface = void, class TPresenter = void>
class BasePlayerFilterViewController : public Orvex::Presentation::ModalViewController<TView, TViewInterface, TPresenter> {
 public:
  void ViewDidLoad() override {
    Orvex::Presentation::ModalViewController<TView, TViewInterface, TPresenter>::ViewDidLoad();
    internal::LoadPlayerFilterScreen(*this, _filter, _buttonsAttached);
  }

 protected:
  PlayerFilterViewModelPtr _filter;

 private:
  bool _buttonsAttached = false;
};

template <class TView>
class BasePlayerFilterViewController<TView, void, void> : public Orvex::Presentation::ModalViewController<TView> {
 public:
  void ViewDidLoad() override {
    Orvex::Presentation::ModalViewController<TView>::ViewDidLoad();
    internal::LoadPlayerFilterScreen(*this, _filter, _buttonsAttached);
  }
  // Only stores the filter.
  void SetFilter(PlayerFilterViewModelPtr model) { _filter = std::move(model); }
  const PlayerFilterViewModelPtr& filter() const noexcept { return _filter; }

 protected:
  PlayerFilterViewModelPtr _filter;

 private:
  bool _buttonsAttached = false;
};

// ---- Price --------------------------------------------------------------------------------------

namespace PlayerFilterPriceText {
// The price a screen's input holds: none for an empty text or one that does not read as a whole
// number in the current culture (white space, a sign, group separators and a decimal point with
// only zeros after it allowed); never throws.
std::optional<std::int64_t> Parse(const std::string& text);
}  // namespace PlayerFilterPriceText

class PlayerFilterPriceView : public BasePlayerFilterViewT<PlayerFilterRange<std::int64_t>> {
 public:
  Property _filterProperty() const override { return Property::Price; }
  void Bind(PlayerFilterViewModelPtr filter) override;
  void ApplyFilter() override;
  void AddListeners() override;
  void RemoveListeners() override;

  void HandleOnMinPriceChanged(const std::string& text);
  void HandleOnMaxPriceChanged(const std::string& text);

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<Orvex::UI::BaseInputView> _minPriceInput;
  Engine::ComponentRef<Orvex::UI::BaseInputView> _maxPriceInput;

 private:
  Engine::Event<const std::string&>::Token _minToken = 0, _maxToken = 0;
};

class PlayerFilterPriceViewController : public BasePlayerFilterViewController<PlayerFilterPriceView> {};

}  // namespace VNT::Players
