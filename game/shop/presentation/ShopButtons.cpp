#include "game/shop/presentation/ShopButtons.h"

#include <limits>
#include <string>
#include <vector>

#include "engine/async/WeakGuard.h"
#include "engine/core/Runtime.h"
#include "engine/core/Waits.h"
#include "engine/text/Culture.h"
#include "engine/text/TextFormat.h"
#include "framework/core/config/IRemoteConfigCollection.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/foundation/Log.h"
#include "framework/core/time/ServerDateTime.h"

namespace VNT::Shop {

void ProductButton::Awake() {
  BaseButton::Awake();
  if (!Engine::Application::isPlaying()) return;
  const auto product = _product.GetData();
  const std::int64_t currencyId = _currency.identifier;
  const Orvex::Economy::ProductViewModel::PriceViewModel* price = nullptr;
  if (product && product->prices)
    for (const auto& candidate : *product->prices)
      if (candidate.currency && candidate.currency->id == currencyId) {
        price = &candidate;
        break;
      }
  if (!price) {
    Orvex::Core::Log::Error(Orvex::Core::LogChannel::UI,
                            "The product " + std::to_string(_product.identifier) + " has no price in the currency " +
                                std::to_string(currencyId) + "; the button stays unconfigured.",
                            this);
    return;
  }
  ConfigureAsCurrency(price->currency->id, price->amount,
                      [this, productId = _product.identifier, priceId = price->id] {
                        onCurrencyClick.Raise(productId, priceId);
                      },
                      true);
}

}  // namespace VNT::Shop

namespace VNT::Shop {

namespace {
template <class T>
std::shared_ptr<T> ResolveIfRegistered() {
  auto& container = Orvex::Core::DependencyContainer::Instance();
  if (!container.IsRegistered(Engine::TypeOf<T>())) return nullptr;
  return container.Resolve<T>();
}

int ClampToInt(std::int64_t value) {
  if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}
}  // namespace

void BaseVideoButton::Awake() {
  BaseButton::Awake();
  if (!Engine::Application::isPlaying()) return;
  _userBalances = ResolveIfRegistered<Orvex::Economy::IUserBalances>();
  _timeTextFormatter = ResolveIfRegistered<Orvex::UI::ITimeTextFormatter>();
  _consumableViewModelCollection = ResolveIfRegistered<Orvex::Content::IConsumableViewModelCollection>();
  if (_userBalances) {
    _listenedCurrency = _currency.identifier;
    _userBalances->AddBalanceListener(SharedAs<BaseVideoButton>(), _listenedCurrency);
    _userBalances->AddBalanceReplenishmentListener(SharedAs<BaseVideoButton>(), _listenedCurrency);
    _listening = true;
  }
  Configure();
}

void BaseVideoButton::OnDestroy() {
  if (_listening && _userBalances) {
    _userBalances->RemoveBalanceListener(SharedAs<BaseVideoButton>(), _listenedCurrency);
    _userBalances->RemoveBalanceReplenishmentListener(SharedAs<BaseVideoButton>(), _listenedCurrency);
  }
  _listening = false;
  BaseButton::OnDestroy();
}

bool BaseVideoButton::GetInteractableBasedOnBalance(bool requested) const {
  if (!_currency.GetData() || !_product.GetData()) return requested;
  if (!requested) return false;
  if (!_userBalances) return false;
  auto balance = _userBalances->GetBalanceByCurrency(_currency.identifier);
  return balance && balance->amount > 0;
}

void BaseVideoButton::SetInteractable(bool value) {
  const bool allowed = GetInteractableBasedOnBalance(value);
  SetButtonInteractable(allowed);
  UIButton::SetInteractable(allowed);
}

void BaseVideoButton::Configure() {
  auto product = _product.GetData();
  auto currency = _currency.GetData();
  if (!product || !currency) return;
  if (_userBalances)
    if (auto balance = _userBalances->GetBalanceByCurrency(currency->id)) ApplyBalance(balance);
  const Orvex::Economy::ProductViewModel::PriceViewModel* price = nullptr;
  if (product->prices)
    for (const auto& candidate : *product->prices)
      if (candidate.currency && candidate.currency->id == currency->id) {
        price = &candidate;
        break;
      }
  if (!price) {
    Orvex::Core::Log::Error(Orvex::Core::LogChannel::UI,
                            "The video product " + std::to_string(product->id) + " has no price in the currency " +
                                std::to_string(currency->id) + "; the button stays unconfigured.",
                            this);
    return;
  }
  if (_isTimerReduction) {
    const auto& entity = product->entities && !product->entities->empty() ? product->entities->front() : nullptr;
    auto consumable = entity && _consumableViewModelCollection ? _consumableViewModelCollection->GetByIdentifier(entity->id)
                                                                : nullptr;
    if (!consumable) {
      Orvex::Core::Log::Error(Orvex::Core::LogChannel::UI,
                              "The timer-reduction product " + std::to_string(product->id) +
                                  " grants no known consumable; the button stays unconfigured.",
                              this);
      return;
    }
    const std::string minutes = Engine::Format("-{0}M", {std::int64_t{consumable->value / 60}}, Engine::Culture::Current());
    const std::string format = currency->definition ? currency->definition->numberFormat : std::string("{0}");
    currentPriceData = {product, currency, price->id};
    SetTitle(Engine::SmartFormat(format, {Engine::FormatArg(minutes)}, nullptr, Engine::Culture::Current()));
    return;
  }
  currentPriceData = {product, currency, price->id};
}

void BaseVideoButton::SetProduct(const Orvex::Economy::ProductViewModelPtr& product) {
  _product.identifier = product ? product->id : 0;
  Configure();
}

void BaseVideoButton::ApplyBalance(const Orvex::Economy::BalanceViewModelPtr& balance) {
  if (!balance) return;
  if (balance->amount < 1) {
    std::weak_ptr<Orvex::UI::ITimeTextFormatter> formatter = _timeTextFormatter;
    SetNonInteractableToastLocalization(_cappedToastLocalization, [formatter, balance] {
      const std::int64_t seconds = balance->GetTimeUntilReplenishment(Orvex::Core::ServerDateTime::CurrentTimestamp());
      auto text = formatter.lock();
      return std::vector<Engine::FormatArg>{
          Engine::FormatArg(text ? text->FormatSecondsToLocalizedText(ClampToInt(seconds), true) : std::to_string(seconds))};
    });
  }
  SetInteractable(balance->amount > 0);
}

void BaseVideoButton::OnUpdated(const Orvex::Economy::BalanceViewModelPtr& viewModel, std::int64_t) {
  ApplyBalance(viewModel);
}

void BaseVideoButton::OnUpdated(const Orvex::Economy::BalanceViewModelPtr& viewModel) { ApplyBalance(viewModel); }

void BaseVideoButton::OnMessage(const Orvex::Ads::VideoAdUnavailableMessage&) { DisableAtEndOfFrameAsync().Forget(); }

Engine::Task<void> BaseVideoButton::DisableAtEndOfFrameAsync() {
  Engine::WeakGuard guard(this);
  co_await Engine::WaitForEndOfFrame();
  auto self = guard.Lock();
  if (!self) co_return;
  SetInteractable(false);
  SetNonInteractableToastLocalization(_noVideoAvailableToastLocalization, nullptr);
}

void BaseVideoButtonRemoteConfigComponent::Start() {
  Component::Start();
  if (!_button) return;
  auto remote = ResolveIfRegistered<Orvex::Core::IRemoteConfigCollection>();
  auto products = ResolveIfRegistered<Orvex::Economy::IProductViewModelCollection>();
  if (!remote || !products) return;
  const std::int32_t productId = remote->GetValue<std::int32_t>(_remoteConfigKey);
  _button->SetProduct(products->GetByIdentifier(productId));
}

}  // namespace VNT::Shop
