#pragma once
// The rename screen of both renames: a modal screen on the kit's BaseNameChangeView (the user's: UserNameChangeView), driven by an
// INameChangePresenter<T> (T: the view model that gets the new name). The user's screen is
// UserNameChangeViewController; the franchise's belongs to the leagues.
//
//   ViewDidLoad         the base's steps, then LoadData with the view's currency
//   AddListeners        the base's steps; the view ticks with the timestamp ticker while the main
//                       menu runs; confirm → HandleOnConfirm; cancel and close → HandleOnClose;
//                       the view's onNameChanged → HandleOnNameChanged
//   RemoveListeners     undoes each of these
//   HandleOnConfirm     the view busy, then ChangeNameAsync with the typed name and the currency
//   HandleOnClose,
//   HandleOnNameChanged the screen leaves its stack, animated
//
// The buttons are held from AddListeners to RemoveListeners, so their handlers can be removed
// whatever the order in which the screen's objects are destroyed. Main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "game/profile/presentation/INameChangePresenter.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "framework/presentation/screens/ModalViewController.h"
#include "game/profile/screens/namechange/BaseNameChangeView.h"

namespace VNT::Profile {

template <class T>
class BaseNameChangeViewController
    : public Orvex::Presentation::ModalViewController<BaseNameChangeView, Profile::INameChangeView,
                                                      Profile::INameChangePresenter<T>> {
  using Base = Orvex::Presentation::ModalViewController<BaseNameChangeView, Profile::INameChangeView,
                                                        Profile::INameChangePresenter<T>>;

 public:
  void Constructor(std::shared_ptr<Orvex::Core::ITimestampTicker> timestampTicker) {
    this->timestampTicker = std::move(timestampTicker);
  }

  void ViewDidLoad() override {
    Base::ViewDidLoad();
    if (this->_presenter && this->view) this->_presenter->LoadData(this->view->currency);
  }

  void AddListeners() override {
    Base::AddListeners();
    auto view = this->view;
    if (!view) return;
    if (timestampTicker) timestampTicker->AddListener(Orvex::Core::TimestampTickerUpdateMode::MainMenu, view);
    Wire(view->confirmButton, [this] { HandleOnConfirm(); });
    Wire(view->cancelButton, [this] { HandleOnClose(); });
    Wire(view->closeButton, [this] { HandleOnClose(); });
    _nameChangedToken = view->onNameChanged.Add([this] { HandleOnNameChanged(); });
  }

  void RemoveListeners() override {
    Base::RemoveListeners();
    for (const auto& [button, token] : _wired) button->onClick.Remove(token);
    _wired.clear();
    if (auto view = this->view) {
      if (_nameChangedToken != 0) view->onNameChanged.Remove(_nameChangedToken);
      if (timestampTicker) timestampTicker->RemoveListener(view);
    }
    _nameChangedToken = 0;
  }

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override {
    Base::CollectInjectionMethods(methods);
    methods.Add(&BaseNameChangeViewController::Constructor);
  }

  void HandleOnConfirm() {
    auto view = this->view;
    if (!view || !this->_presenter) return;
    view->SetLoading(true);
    this->_presenter->ChangeNameAsync(view->newName(), static_cast<std::int32_t>(view->currency)).Forget();
  }
  void HandleOnClose() { Leave(); }
  void HandleOnNameChanged() { Leave(); }

  std::shared_ptr<Orvex::Core::ITimestampTicker> timestampTicker;

 private:
  void Wire(Orvex::UI::UIButton* button, std::function<void()> handler) {
    if (!button) return;
    auto held = button->template SharedAs<Orvex::UI::UIButton>();
    _wired.push_back({held, held->onClick.Add(std::move(handler))});
  }
  void Leave() {
    if (auto stack = this->navigationController.lock())
      stack->Remove(this->template SharedAs<Orvex::Presentation::UIViewController>(), true);
  }

  struct WiredButton {
    std::shared_ptr<Orvex::UI::UIButton> button;
    Engine::Event<>::Token token;
  };
  std::vector<WiredButton> _wired;
  Engine::Event<>::Token _nameChangedToken = 0;
};

}  // namespace VNT::Profile
