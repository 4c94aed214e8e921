/*
 * Turns clicks into currency checks and draws the button's look from its style list. Waking
 * injects the message bus and then hooks the click event; ConfigureAsCurrency stores price and
 * action, which each click reads again. A click passes through HandleClick to
 * HandleCurrencyValidation, which runs the action or publishes a route, toast or alert on the bus.
 * Colour changes all go through ApplyBackground and the style lookup, so a missing style entry
 * throws from any of them. The text and icon setters depend on flags that must be on beforehand.
 */
#include "game/ui/buttons/BaseButton.h"

#include "engine/base/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/text/Culture.h"
#include "engine/text/TextFormat.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/foundation/EnumNames.h"
#include "framework/core/foundation/Log.h"
#include "framework/core/storage/ICache.h"
#include "framework/economy/data/EconomyModels.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "framework/ui/contracts/DisplayAlertMessage.h"
#include "framework/ui/contracts/DisplayToastMessage.h"
#include "game/ui/buttons/INotEnoughCurrencyView.h"

namespace VNT::UI {

namespace {
// Tolerates an unassigned element, so the Set...Enabled methods work on buttons that lack that
// part.
void SetObjectActive(Engine::Component* element, bool active) {
  if (element && element->GetGameObject()) element->GetGameObject()->SetActive(active);
}

// A registered service, or none: a button on a screen without the economy checks nothing.
template <class T>
std::shared_ptr<T> ResolveIfRegistered() {
  // Registration is tested before resolving, so callers handle a missing service as a plain null.
  auto& container = Orvex::Core::DependencyContainer::Instance();
  if (!container.IsRegistered(Engine::TypeOf<T>())) return nullptr;
  return container.Resolve<T>();
}

// Without a currency or its definition the amount falls back to bare digits, so 1500 becomes
// "1500" with no grouping or symbol.
std::string FormatAmount(const Orvex::Economy::CurrencyViewModel* currency, std::int64_t amount) {
  if (!currency || !currency->definition) return std::to_string(amount);
  return Engine::Format(currency->definition->format, {amount}, Engine::Culture::Current());
}
}  // namespace

// Outside play mode only the base wakes: nothing is injected and no click listener is added.
// Injection comes before the listener, so Constructor has had its chance to store the bus before a
// click can arrive.
void BaseButton::Awake() {
  UIButton::Awake();
  if (!Engine::Application::isPlaying()) return;
  Orvex::Core::InjectionUtils::HandleConstructorInjection(*this);
  _clickToken = onClick.Add([this] { HandleClick(); });
  _clickAdded = true;
}

// The flag guards the removal, because a button that never woke in play mode holds no valid token.
// It is cleared afterwards so that the token is not used twice.
void BaseButton::OnDestroy() {
  if (_clickAdded) onClick.Remove(_clickToken);
  _clickAdded = false;
  UIButton::OnDestroy();
}

// Price, action and mode are stored before the title is touched, so they take effect even with
// formatAmount off, when the caller keeps its own title. An unknown currency still gets a title,
// in bare digits.
void BaseButton::ConfigureAsCurrency(std::int64_t currencyId, std::int64_t amount, std::function<void()> onCurrencyClick,
                                     bool formatAmount) {
  _currencyId = currencyId;
  _amount = amount;
  _onCurrencyClick = std::move(onCurrencyClick);
  _validation = OnClickValidation::Currency;
  if (!formatAmount) return;
  auto currencies = ResolveIfRegistered<Orvex::Economy::ICurrencyViewModelCollection>();
  auto currency = currencies ? currencies->GetByIdentifier(currencyId) : nullptr;
  SetTitleWithFormat(FormatAmount(currency.get(), amount));
}

// Without a stored action the click ends here, whatever the mode. Both known modes return inside
// the switch, so the throw is reached only by a value outside the enum, such as a bad cast; a new
// mode needs its own case.
void BaseButton::HandleClick() {
  if (!_onCurrencyClick) return;
  switch (_validation) {
    case OnClickValidation::None:
      return;
    case OnClickValidation::Currency:
      HandleCurrencyValidation();
      return;
  }
  throw Engine::ArgumentOutOfRangeException("_validation", std::to_string(static_cast<std::int32_t>(_validation)));
}

// Used as the id of both the shortfall toast and the confirmation alert, so messages of one button
// share an id while those of different buttons differ. The component's own id stands in when there
// is no game object.
std::string BaseButton::InstanceIdText() const {
  const Engine::GameObject* object = GetGameObject();
  return std::to_string(object ? object->GetInstanceID() : GetInstanceID());
}

// Works through guards in order: currency set, balance found, definition found, bus present, then
// the price comparison. The -1 tested first is the field's initial value and means no currency was
// configured.
void BaseButton::HandleCurrencyValidation() {
  if (_currencyId == -1) return;
  using Orvex::Core::Log;
  using Orvex::Core::LogChannel;
  // Read at the click, not at wake: the cache may have been filled or emptied since.
  auto cache = ResolveIfRegistered<Orvex::Core::ICache>();
  // A missing cache, a missing list and a missing entry all collapse into a null balance, so the
  // one error branch below covers the three cases.
  auto balances = cache ? cache->Get<Orvex::Economy::BalanceList>("Balance") : nullptr;
  auto balance = balances ? Orvex::Economy::BalanceCollection::GetByCurrencyId(balances, _currencyId) : nullptr;
  if (!balance) {
    Log::Error(LogChannel::UI, "The currency " + std::to_string(_currencyId) + " has no balance; the click is ignored.",
               this);
    return;
  }
  auto currencies = ResolveIfRegistered<Orvex::Economy::ICurrencyViewModelCollection>();
  auto currency = currencies ? currencies->GetByIdentifier(_currencyId) : nullptr;
  if (!currency || !currency->definition) {
    Log::Error(LogChannel::UI, "The currency " + std::to_string(_currencyId) + " is unknown; the click is ignored.", this);
    return;
  }
  if (!_messageBus) return;
  const auto& definition = *currency->definition;
  // The comparison is strict, so a balance equal to the price is enough: with a price of 100, a
  // balance of 100 goes on to the purchase and 99 counts as short.
  if (balance->amount < _amount) {
    if (definition.isPurchasable) {
      Orvex::Presentation::RoutingRequestMessage message;
      // The lambda holds its own reference to the currency view model, which keeps it alive until
      // the router runs the builder.
      message.builder = [currency](Orvex::Presentation::IRouter& router) {
        auto parameters = std::make_shared<Orvex::Core::Dictionary>();
        parameters->Set(kNotEnoughCurrencyKey, Orvex::Core::Value(currency));
        router.Route<INotEnoughCurrencyView>(std::move(parameters));
      };
      _messageBus->Publish(message);
      return;
    }
    Orvex::Presentation::DisplayToastMessage message;
    message.id = InstanceIdText();
    // The shortfall is worked out and formatted now, not when the toast is built: a price of 100
    // against a balance of 30 captures the text for 70, and later balance changes do not alter it.
    message.builder = [shortfall = FormatAmount(currency.get(), _amount - balance->amount)](
                          Orvex::Presentation::IToastView& toast) {
      toast.SetTitle(Engine::LocalizedString("Shop", "toast_notenough_title"), {});
      toast.SetText(Engine::LocalizedString("Shop", "toast_notenough_text"), {Engine::FormatArg(shortfall)});
    };
    _messageBus->Publish(message);
    return;
  }
  if (!definition.requiresConfirmation) {
    _onCurrencyClick();
    return;
  }
  using Orvex::Presentation::AlertViewButtonColor;
  using Orvex::Presentation::IAlertView;
  Orvex::Presentation::DisplayAlertMessage message;
  message.id = InstanceIdText();
  message.priority = Orvex::Presentation::OverlayPriority::High;
  // Price text and action are copied together, so calling ConfigureAsCurrency while the alert is
  // open cannot pair the shown price with another action. The copies also spare the builder any
  // access to the button.
  message.builder = [price = FormatAmount(currency.get(), _amount), action = _onCurrencyClick](IAlertView& alert) {
    alert.SetTitle(Engine::LocalizedString("Shop", "alert_spendconfirm_title"), {});
    alert.AddText(Engine::LocalizedString("Shop", "alert_spendconfirm_text"), 36.0f, {Engine::FormatArg(price)});
    alert.AddButton(AlertViewButtonColor::DarkBlue, Engine::LocalizedString("Shop", "alert_spendconfirm_cancel"),
                    [](IAlertView& view, auto) { view.Dismiss({}); });
    alert.AddButton(AlertViewButtonColor::Green, price, [action](IAlertView& view, auto) {
      // The action is copied once more into the dismissal callback, since that may run after the
      // alert's own lambdas are gone.
      view.Dismiss([action] {
        if (action) action();
      });
    });
  };
  _messageBus->Publish(message);
}

// Called by the injection that Awake starts, through CollectInjectionMethods. A null bus is
// accepted, and the publishing code tests for it.
void BaseButton::Constructor(std::shared_ptr<Orvex::Core::IMessageBus> messageBus) {
  _messageBus = std::move(messageBus);
  if (_messageBus) _messageBus->Subscribe(SharedAs<BaseButton>());
}

// Returns a reference into `_styles`, so it must not be kept across a change to that list.
const BaseButton::StyleData& BaseButton::GetStyleData(ButtonColor color) const {
  for (const auto& style : _styles)
    if (style.color == color) return style;
  const Engine::GameObject* object = GetGameObject();
  throw Engine::InvalidOperationException("The button '" + (object ? object->Name() : std::string("?")) +
                                          "' has no style entry for the colour " + Orvex::Core::EnumName(color) + ".");
}

// A colour without an entry throws, whereas an entry without a definition leaves the current
// background in place.
void BaseButton::ApplyBackground(ButtonColor color) {
  const StyleData& style = GetStyleData(color);
  if (style.definition) style.definition->ApplyStyle(_backgroundImageView.get());
}

// Restyling comes first, so if the needed colour has no style entry the exception leaves the
// engine flag as it was.
void BaseButton::SetInteractable(bool value) {
  SetButtonInteractable(value);
  UIButton::SetInteractable(value);
}

void BaseButton::SetButtonInteractable(bool isInteractable) {
  ApplyBackground(isInteractable ? _defaultColor : ButtonColor::Gray);
}

// An icon passed while the flag is off is dropped, not remembered, so call SetIconEnabled(true)
// before setting it. Titles and subtitles follow the same order.
void BaseButton::SetIcon(std::shared_ptr<Engine::Sprite> icon) {
  if (!_hasIcon) return;
  if (auto* view = _iconImageView.get()) view->SetSprite(std::move(icon));
}

void BaseButton::SetColor(ButtonColor color) { ApplyBackground(color); }

// The default changes only after the look was applied, so a colour without a style entry throws
// and leaves the old default.
void BaseButton::SetStyle(ButtonColor color) {
  ApplyBackground(color);
  _defaultColor = color;
}

void BaseButton::SetTitle(const std::string& title) {
  if (!_hasTitle) return;
  if (auto* text = _titleTextView.get()) text->SetText(title);
}

void BaseButton::SetTitleWithFormat(const std::string& title) {
  if (!_hasTitleFormat) {
    SetTitle(title);
    return;
  }
  if (auto* text = _titleTextView.get()) text->SetText(_titleFormatLocalizedString.GetLocalizedString({Engine::FormatArg(title)}));
}

void BaseButton::SetSubtitle(const std::string& subtitle) {
  if (!_hasSubTitle) return;
  if (auto* text = _subTitleTextView.get()) text->SetText(subtitle);
}

void BaseButton::ToggleIndicator(bool isEnabled) {
  if (isEnabled)
    ShowIndicator();
  else
    HideIndicator();
}

// ActiveSelf reads the object's own switch, so an inactive parent does not block the change. Each
// part is optional and skipped when unassigned.
void BaseButton::ShowIndicator() {
  const Engine::GameObject* object = GetGameObject();
  if (!object || !object->ActiveSelf()) return;
  if (auto* root = _rootCanvasGroup.get()) root->SetInteractable(false);
  if (auto* content = _contentCanvasGroup.get()) content->SetAlpha(0);
  if (auto* indicator = _indicator.get()) indicator->SetEnabled(true);
}

// Needs the same active state as ShowIndicator, so end the busy state before switching the object
// off.
void BaseButton::HideIndicator() {
  const Engine::GameObject* object = GetGameObject();
  if (!object || !object->ActiveSelf()) return;
  if (auto* root = _rootCanvasGroup.get()) root->SetInteractable(true);
  if (auto* content = _contentCanvasGroup.get()) content->SetAlpha(1);
  if (auto* indicator = _indicator.get()) indicator->SetDisabled(false);
}

// The flag also gates SetTitle, so switching the title off makes later plain titles be ignored as
// well as hiding the text.
void BaseButton::SetTitleEnabled(bool isEnabled) {
  _hasTitle = isEnabled;
  SetObjectActive(_titleTextView.get(), isEnabled);
}

void BaseButton::SetSubtitleEnabled(bool isEnabled) {
  _hasSubTitle = isEnabled;
  SetObjectActive(_subTitleTextView.get(), isEnabled);
}

void BaseButton::SetIconEnabled(bool isEnabled) {
  _hasIcon = isEnabled;
  SetObjectActive(_iconImageView.get(), isEnabled);
}

void BaseButton::SetIndicatorEnabled(bool isEnabled) {
  _hasIndicator = isEnabled;
  SetObjectActive(_indicator.get(), isEnabled);
}

// Configuring the text also switches the toast on. An empty argumentsFunc is allowed and gives a
// text without arguments.
void BaseButton::SetNonInteractableToastLocalization(Engine::LocalizedString localization, ArgumentsFunc argumentsFunc) {
  _nonInteractableLocalizedString = std::move(localization);
  _nonInteractableArguments = std::move(argumentsFunc);
  _hasNonInteractableToast = true;
}

// The flag is read after the base handled the click, so a change made during that handling decides
// whether the toast appears.
void BaseButton::OnPointerClick(Engine::PointerEventData& eventData) {
  UIButton::OnPointerClick(eventData);
  if (interactable() || !_hasNonInteractableToast || !_messageBus) return;
  Orvex::Presentation::DisplayToastMessage message;
  message.id = kNonInteractableToastId;
  message.priority = Orvex::Presentation::OverlayPriority::High;
  // Text and argument function are captured by value, so the builder does not read the button's
  // fields when it runs later.
  message.builder = [text = _nonInteractableLocalizedString, arguments = _nonInteractableArguments](
                        Orvex::Presentation::IToastView& toast) {
    toast.SetText(text, arguments ? arguments() : std::vector<Engine::FormatArg>{});
  };
  _messageBus->Publish(message);
}

}  // namespace VNT::UI
