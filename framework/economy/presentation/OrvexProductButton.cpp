/*
 * Sells one product for one currency: it shows the price, follows the balance and turns a tap into
 * a purchase event, a confirmation or a notice that the currency is short. Awake injects the
 * services and configures the button if a currency is set; SetProduct can configure it anew later.
 * Configure registers for balance updates, and those go through ApplyBalanceState. Resolve looks
 * up product, currency, balance and price afresh for configuring, titling and tapping, so a tap is
 * judged by the balance of that moment. The button does not deduct anything itself: it raises
 * onBuyProduct.
 */
#include "framework/economy/presentation/OrvexProductButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/text/TextFormat.h"
#include "engine/text/TimeSpanFormat.h"
#include "engine/time/TimeSpan.h"
#include "framework/core/foundation/Log.h"
#include "framework/ui/contracts/DisplayAlertMessage.h"
#include "framework/ui/contracts/DisplayToastMessage.h"

namespace Orvex::Economy {

namespace {
using Core::Log;
using Core::LogChannel;

// A currency counts as refilling from one unit per cycle upwards; this decides between a countdown
// and a plain shortage text.
bool Refills(const CurrencyViewModel& currency) { return currency.settings.replenishmentPerCycle >= 1; }

// The currency's own amount text ("{0:N0} coins").
std::string AmountText(const CurrencyViewModel& currency, std::int64_t amount) {
  // Without a definition the bare number is used, so 250 becomes "250".
  return currency.definition ? Engine::Format(currency.definition->format, {amount}) : std::to_string(amount);
}

// Returns the first price in the given currency, skipping entries that have no currency. The
// pointer leads into the product's own price list, so it is good only while the product and that
// list stay in place.
const ProductViewModel::PriceViewModel* PriceIn(const ProductViewModel& product, std::int64_t currencyId) {
  if (!product.prices) return nullptr;
  for (const auto& price : *product.prices)
    if (price.currency && price.currency->id == currencyId) return &price;
  return nullptr;
}
}  // namespace

std::string ReplenishmentCountdownText(std::int64_t secondsUntilReplenishment) {
  // Puts an icon tag before the time. For 3725 seconds the time part is 01:02:05; the doubled
  // backslashes reach the formatter as single ones, which escape the colons.
  return "<sprite name=\"TIM\" tint=1>" +
         Engine::FormatTimeSpan(Engine::TimeSpan::FromSeconds(static_cast<double>(secondsUntilReplenishment)), "hh\\:mm\\:ss",
                                Engine::Culture::Current());
}

void OrvexProductButton::Constructor(std::shared_ptr<IUserBalances> userBalances, std::shared_ptr<Core::IMessageBus> messageBus,
                                     std::shared_ptr<Core::IServerDateTime> serverDateTime) {
  _userBalances = std::move(userBalances);
  _messageBus = std::move(messageBus);
  _serverDateTime = std::move(serverDateTime);
}

void OrvexProductButton::CollectInjectionMethods(Core::InjectionMethods& methods) {
  Core::IInjectable::CollectInjectionMethods(methods);
  methods.Add(&OrvexProductButton::Constructor);
}

void OrvexProductButton::Awake() {
  UI::OrvexButton::Awake();
  // Outside play mode nothing is injected or registered, so the services stay null and the methods
  // below must cope with that.
  if (!Engine::Application::isPlaying()) return;
  Core::InjectionUtils::HandleConstructorInjection(*this);
  // The handler is stored in the button's own event, so a strong pointer here would make the
  // button keep itself alive.
  std::weak_ptr<OrvexProductButton> weak = SharedAs<OrvexProductButton>();
  onClick.Add([weak] {
    if (auto self = weak.lock()) self->OnClick();
  });
  // An identifier of 0 means that no currency has been chosen yet; the button then waits for
  // SetProduct.
  if (currency.identifier > 0) Configure();
}

void OrvexProductButton::OnDestroy() {
  UI::OrvexButton::OnDestroy();
  if (_userBalances) Unregister();
}

std::shared_ptr<IBalanceUpdateListener> OrvexProductButton::AsBalanceListener() {
  // Shares the button's ownership but points at its listener base, so a later call yields an equal
  // pointer with which to remove the registration. It needs the button to be held by a shared
  // pointer already.
  return std::shared_ptr<IBalanceUpdateListener>(shared_from_this(), static_cast<IBalanceUpdateListener*>(this));
}
std::shared_ptr<IBalanceReplenishmentUpdateListener> OrvexProductButton::AsReplenishmentListener() {
  return std::shared_ptr<IBalanceReplenishmentUpdateListener>(shared_from_this(),
                                                              static_cast<IBalanceReplenishmentUpdateListener*>(this));
}

void OrvexProductButton::Configure() {
  if (!_userBalances) return;
  const std::int64_t currencyId = currency.identifier;
  // Registration comes before the lookup, so a button that cannot be resolved yet still hears of
  // balance updates.
  _userBalances->AddBalanceListener(AsBalanceListener(), currencyId);
  _userBalances->AddBalanceReplenishmentListener(AsReplenishmentListener(), currencyId);
  // Remembered apart from `currency`, because SetProduct or other code may change that member
  // before the listeners are removed.
  _registeredCurrencyId = currencyId;
  auto resolved = Resolve("configured");
  if (!resolved) {
    // Nothing it could sell: inactive rather than a price of nothing.
    SetInteractable(false);
    return;
  }
  ApplyBalanceState(resolved->balance);
  SetTitleFromPrice();
}

void OrvexProductButton::Unregister() {
  // Zero marks the button as unregistered, which makes a second call harmless. Callers check
  // `_userBalances` first, as it is used here without a test.
  if (_registeredCurrencyId == 0) return;
  _userBalances->RemoveBalanceListener(AsBalanceListener(), _registeredCurrencyId);
  _userBalances->RemoveBalanceReplenishmentListener(AsReplenishmentListener(), _registeredCurrencyId);
  _registeredCurrencyId = 0;
}

void OrvexProductButton::SetProduct(std::int64_t productId, std::int64_t currencyId) {
  // The old listeners must go before Configure adds new ones, or the button would still react to
  // the former currency. Called before Awake, this just stores the two ids, since there are no
  // services yet, and Awake configures with them.
  if (_userBalances) Unregister();
  product.identifier = productId;
  currency.identifier = currencyId;
  Configure();
}

std::optional<OrvexProductButton::Priced> OrvexProductButton::Resolve(const char* purpose) {
  Priced priced;
  priced.product = product.GetData();
  priced.currency = currency.GetData();
  priced.balance = _userBalances ? _userBalances->GetBalanceByCurrency(currency.identifier) : nullptr;
  priced.price = priced.product ? PriceIn(*priced.product, currency.identifier) : nullptr;
  // Names the first thing missing, in lookup order: with neither product nor price the warning
  // speaks of the product. A result is returned only when all four are present, so callers use
  // them without null checks.
  const char* missing = !priced.product    ? "no such product"
                        : !priced.currency ? "no such currency"
                        : !priced.balance  ? "no session balance of the currency"
                        : !priced.price    ? "no price of the product in the currency"
                                           : nullptr;
  if (!missing) return priced;
  Log::Warning(LogChannel::UI, "The product button of product " + std::to_string(product.identifier) + " in currency " +
                                   std::to_string(currency.identifier) + " was " + purpose + " with " + missing + ".");
  return std::nullopt;
}

void OrvexProductButton::OnUpdated(const BalanceViewModelPtr& balance, std::int64_t) { ApplyBalanceState(balance); }
void OrvexProductButton::OnUpdated(const BalanceViewModelPtr& balance) { ApplyBalanceState(balance); }

void OrvexProductButton::ApplyBalanceState(const BalanceViewModelPtr& balance) {
  if (!balance || !balance->currency) return;
  const CurrencyViewModelPtr currencyModel = balance->currency;
  const CurrencyDefinitionPtr definition = currencyModel->definition;
  // For a currency earned by video the button is active only while the balance is above zero; for
  // other currencies this method leaves the interactable state alone, so a tap can still lead to a
  // shortage notice.
  if (definition && definition->requiresVideo) SetInteractable(balance->amount > 0);
  auto publisher = nonInteractableToastPublisher.get();
  if (!publisher) return;
  if (!Refills(*currencyModel) || !definition) {
    publisher->SetNonInteractableToastLocalization(_notEnoughLocalizedString, nullptr);
    return;
  }
  auto serverDateTime = _serverDateTime;
  // The arguments come from a function, not a ready text, so the remaining time is worked out
  // whenever the publisher calls it. It captures the balance and the clock by shared pointer and
  // does not depend on the button living on.
  publisher->SetNonInteractableToastLocalization(definition->repleneshInLocalizedString, [balance, serverDateTime] {
    const std::int64_t now = serverDateTime ? serverDateTime->GetCurrentTimestamp() : 0;
    return std::vector<Engine::FormatArg>{ReplenishmentCountdownText(balance->GetTimeUntilReplenishment(now))};
  });
}

void OrvexProductButton::SetTitleFromPrice() {
  auto resolved = Resolve("titled");
  if (!resolved) return;
  const CurrencyViewModel& currencyModel = *resolved->currency;
  const std::int64_t amount = resolved->price->amount;
  // A custom format wins even for a video currency. It receives the finished amount text as
  // argument 0, so "Buy for {0}" with a plain amount of 250 gives "Buy for 250".
  if (_hasCustomTitleFormat) {
    SetTitle(_titleFormatLocalizedString.GetLocalizedString({AmountText(currencyModel, amount)}));
  } else if (currencyModel.definition && currencyModel.definition->requiresVideo) {
    SetTitle(Engine::LocalizedString("Currencies", "Watch_Video_Generic").GetLocalizedString());
  } else {
    // Unlike the custom case, the raw number goes into the currency's format here, with "{0}"
    // standing in when there is no definition.
    const std::string format = currencyModel.definition ? currencyModel.definition->format : std::string("{0}");
    SetTitle(Engine::SmartFormat(format, {amount}, nullptr, Engine::Culture::Current()));
  }
}

std::string OrvexProductButton::ToastId() const {
  const Engine::GameObject* object = GetGameObject();
  // The id is stable for one button, so its repeated toasts and alerts carry the same id.
  return std::to_string(object ? object->GetInstanceID() : GetInstanceID());
}

void OrvexProductButton::OnClick() {
  if (!_messageBus) return;
  auto resolved = Resolve("tapped");
  if (!resolved) return;
  const ProductViewModelPtr productModel = resolved->product;
  const CurrencyViewModelPtr currencyModel = resolved->currency;
  const BalanceViewModelPtr balance = resolved->balance;
  const std::int64_t priceId = resolved->price->id;
  const std::int64_t priceAmount = resolved->price->amount;
  const CurrencyDefinitionPtr definition = currencyModel->definition;

  // A balance equal to the price is enough. With a price of 100 and a balance of 60, a purchasable
  // currency leads to NotEnoughCurrencyMessage; otherwise a toast names the missing 40 or, for a
  // refilling currency, the wait.
  if (balance->amount < priceAmount) {
    if (definition && definition->isPurchasable) {
      NotEnoughCurrencyMessage message;
      message.currency.identifier = currency.identifier;
      message.product.identifier = product.identifier;
      _messageBus->Publish(message);
      return;
    }
    Presentation::DisplayToastMessage toast;
    toast.id = ToastId();
    if (!Refills(*currencyModel)) {
      const std::string missing = AmountText(*currencyModel, priceAmount - balance->amount);
      toast.builder = [missing](Presentation::IToastView& view) {
        view.SetTitle(Engine::LocalizedString("Currencies", "toast_notenough_title"), {});
        view.SetText(Engine::LocalizedString("Currencies", "toast_notenough_text"), {missing});
      };
    } else {
      const Engine::LocalizedString refillText = definition ? definition->repleneshInLocalizedString : Engine::LocalizedString();
      auto serverDateTime = _serverDateTime;
      // The builder reads the clock when it runs, so the countdown fits the moment the view is
      // built and not the tap.
      toast.builder = [refillText, balance, serverDateTime](Presentation::IToastView& view) {
        const std::int64_t now = serverDateTime ? serverDateTime->GetCurrentTimestamp() : 0;
        view.SetText(refillText, {ReplenishmentCountdownText(balance->GetTimeUntilReplenishment(now))});
      };
    }
    _messageBus->Publish(toast);
    return;
  }

  // Holds the product and the price id together, so the event, even when raised after an alert,
  // refers to what was tapped and not to a product set since.
  const ProductPurchase purchase{productModel, priceId};
  if (!definition || !definition->requiresConfirmation) {
    onBuyProduct.Raise(purchase);
    return;
  }
  const std::string priceText = AmountText(*currencyModel, priceAmount);
  std::weak_ptr<OrvexProductButton> weak = SharedAs<OrvexProductButton>();
  Presentation::DisplayAlertMessage alert;
  alert.id = ToastId();
  alert.builder = [priceText, purchase, weak](Presentation::IAlertView& view) {
    view.SetTitle(Engine::LocalizedString("Generic", "alert_spendconfirm_title"), {});
    view.AddText(Engine::LocalizedString("Generic", "alert_spendconfirm_text"), 36, {priceText});
    view.AddButton(Presentation::AlertViewButtonColor::DarkBlue, Engine::LocalizedString("Buttons", "Cancel"),
                   [](Presentation::IAlertView& shown, std::shared_ptr<UI::UIButton>) { shown.Dismiss(nullptr); });
    view.AddButton(Presentation::AlertViewButtonColor::Green, priceText,
                   [purchase, weak](Presentation::IAlertView& shown, std::shared_ptr<UI::UIButton>) {
                     // The purchase is raised from the dismissal callback rather than straight
                     // from the tap. The alert may outlast the button, so the weak pointer is
                     // locked first, and IsDestroyed covers a button that is destroyed but still
                     // referenced.
                     shown.Dismiss([purchase, weak] {
                       if (auto self = weak.lock(); self && !self->IsDestroyed()) self->onBuyProduct.Raise(purchase);
                     });
                   });
  };
  _messageBus->Publish(alert);
}

}  // namespace Orvex::Economy
