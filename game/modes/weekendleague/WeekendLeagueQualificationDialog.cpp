/*
 * Carries a tap on either button from the view controller to the presenter, and every outcome back
 * through the view interface. Closing always ends in the presenter's Decline: the view's failure
 * and no-data hooks raise the decline button's own click, which the controller forwards, so they
 * work only while the listeners are attached. A successful registration is recognised by the join
 * message and not by the result of the apply; _joined links the two.
 */
#include "game/modes/weekendleague/WeekendLeagueQualificationDialog.h"

#include <functional>
#include <utility>

#include "engine/base/Console.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "game/modes/presentation/SeasonPresenters.h"
#include "game/modes/weekendleague/WeekendLeagueRegistration.h"

namespace VNT::Modes {

using Orvex::Presentation::FailureCallback;
using Orvex::Presentation::IRouter;

namespace {

// Publishes the builder as a routing request; it runs when a receiver on the bus calls it with its
// router, so it must not rely on the caller's locals.
void Route(const std::shared_ptr<Orvex::Core::IMessageBus>& bus, std::function<void(IRouter&)> builder) {
  Orvex::Presentation::RoutingRequestMessage message;
  message.builder = std::move(builder);
  bus->Publish(message);
}

}  // namespace

Engine::Task<void> WeekendLeagueQualificationThresholdReachedDialogPresenter::RegisterAsync(std::int64_t productId, std::int64_t priceId) {
  // The controller forgets the task, so this reference in the coroutine frame keeps the presenter
  // alive across the awaits; the callbacks below capture a raw this.
  auto keep = Self();
  // Cleared for each run: a join left over from an earlier one would pass the check at the end and
  // leave the dialog open.
  _joined = false;
  if (auto view = _view()) view->DidStartRegistration();
  const std::int64_t franchiseId = internal::CurrentFranchiseId(_franchise);
  Orvex::Economy::ProductVirtualPurchaseInput purchase;
  purchase.ownerId = franchiseId;
  purchase.productId = productId;
  purchase.priceId = priceId;
  auto buying = _productVirtualPurchaseAction->ProcessAsync(purchase);
  // A failure reaches this coroutine only through the callback, so the flag has to be read after
  // each await. Both steps share it, which works because a failed purchase returns before the
  // apply starts.
  bool failed = false;
  const FailureCallback onFailed = [this, &failed](std::exception_ptr) {
    failed = true;
    if (auto view = _view()) view->DidFailToLoadData();
  };
  const std::function<void(const Orvex::Content::UserEntityReferenceList&)> noPurchaseCompletion;
  auto purchasing = ExecuteAsync(buying, noPurchaseCompletion, onFailed);
  const Orvex::Content::UserEntityReferenceList granted = co_await purchasing;
  if (failed) co_return;
  // The order matters: the list pointer, then its size, then the first grant are tested before id
  // is read below.
  if (!granted || granted->empty() || !granted->front()) {
    Engine::Console::LogWarning("The weekend league's registration product granted nothing; the dialog closes.");
    if (auto view = _view()) view->DidLoadNoData();
    co_return;
  }
  Orvex::Content::UserConsumableApplyByIdInput apply;
  apply.ownerId = franchiseId;
  apply.userConsumableId = granted->front()->id;
  apply.subjectId = franchiseId;
  auto applying = _userConsumableApplyByIdAction->ProcessAsync(apply);
  const std::function<void(const std::int64_t&)> noApplyCompletion;
  auto executing = ExecuteAsync(applying, noApplyCompletion, onFailed);
  co_await executing;
  // Both flags mean that closing was already requested, by the failure hook or by OnMessage;
  // carrying on would request it twice.
  if (failed || _joined) co_return;
  // The apply handler announces the join before the apply ends; without one nothing will close us.
  Engine::Console::LogWarning("The applied registration joined no weekend-league season; the dialog closes.");
  if (auto view = _view()) view->DidLoadNoData();
}

// Reacts to a join whether or not RegisterAsync is running. A message without settings has no mode
// to compare and is ignored.
void WeekendLeagueQualificationThresholdReachedDialogPresenter::OnMessage(const SeasonJoinedMessage& message) {
  if (!message.settings || message.settings->matchMode != MatchMode::WeekendLeague) return;
  _joined = true;
  Route(_messageBus, [](IRouter& router) { router.Force().Route<IWeekendLeagueRegisterView>(); });
  Decline();
}

void WeekendLeagueQualificationThresholdReachedDialogPresenter::Decline() {
  Route(_messageBus, [](IRouter& router) { router.Remove<IWeekendLeagueQualificationThresholdReachedView>(true); });
}

void WeekendLeagueQualificationThresholdReachedView::DidStartRegistration() {
  if (auto* button = registerButton.get()) button->SetIndicatorEnabled(true);
  if (auto* button = declineButton.get()) button->SetIndicatorEnabled(true);
}

void WeekendLeagueQualificationThresholdReachedView::DidLoadNoData() {
  if (auto* button = declineButton.get()) button->onClick.Raise();
}

void WeekendLeagueQualificationThresholdReachedView::DidFailToLoadData() {
  if (auto* button = declineButton.get()) button->onClick.Raise();
}

void WeekendLeagueQualificationThresholdReachedViewController::AddListeners() {
  BaseOverlayViewController::AddListeners();
  auto* shown = view.get();
  if (!shown) return;
  // The buttons store these handlers, so they hold the controller weakly; once it is gone, lock
  // gives null and a click does nothing.
  std::weak_ptr<WeekendLeagueQualificationThresholdReachedViewController> weak =
      SharedAs<WeekendLeagueQualificationThresholdReachedViewController>();
  if (auto* button = shown->registerButton.get())
    _registerToken = button->onCurrencyClick.Add([weak](std::int64_t productId, std::int64_t priceId) {
      if (auto self = weak.lock()) self->HandleOnRegisterPressed(productId, priceId);
    });
  if (auto* button = shown->declineButton.get())
    _declineToken = button->onClick.Add([weak] {
      if (auto self = weak.lock()) self->HandleOnDeclinePressed();
    });
}

void WeekendLeagueQualificationThresholdReachedViewController::RemoveListeners() {
  BaseOverlayViewController::RemoveListeners();
  auto* shown = view.get();
  // A token of 0 means nothing was added. Both are zeroed below, so a repeated call removes
  // nothing twice.
  if (auto* button = shown ? shown->registerButton.get() : nullptr; button && _registerToken) button->onCurrencyClick.Remove(_registerToken);
  if (auto* button = shown ? shown->declineButton.get() : nullptr; button && _declineToken) button->onClick.Remove(_declineToken);
  _registerToken = 0;
  _declineToken = 0;
}

void WeekendLeagueQualificationThresholdReachedViewController::HandleOnRegisterPressed(std::int64_t productId, std::int64_t priceId) {
  // Only the pressed button turns busy here; RegisterAsync then marks both through
  // DidStartRegistration.
  if (auto* shown = view.get(); shown && shown->registerButton.get()) shown->registerButton.get()->ShowIndicator();
  if (_presenter) _presenter->RegisterAsync(productId, priceId).Forget();
}

void WeekendLeagueQualificationThresholdReachedViewController::HandleOnDeclinePressed() {
  if (_presenter) _presenter->Decline();
}

}  // namespace VNT::Modes
