/*
 * Writes market view models into texts and canvas groups. The price bindings share one helper that
 * formats an amount for a currency, the two time bindings pass the remaining seconds to the
 * inherited timer formatter, and the statistics binding shows a randomly varied count with a
 * label. Each Bind returns early when its target or model is missing, leaving whatever was shown
 * before.
 */
#include "game/market/presentation/MarketBindings.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "engine/core/Runtime.h"
#include "engine/text/Culture.h"
#include "engine/text/TextFormat.h"

namespace VNT::Market {

namespace {

void WriteAmount(Orvex::UI::UITextView& text, const Orvex::Economy::CurrencyIdentifier& currency, std::int64_t amount) {
  // This local must stay in scope until the text is formatted, because the format view below
  // points into the definition reached through it.
  const auto model = currency.GetData();
  // The definition's format is read where it stands, not copied, for every price a row shows.
  const std::string_view format = model && model->definition ? std::string_view(model->definition->format) : "{0}";
  text.SetText(Engine::Format(format, {amount}, Engine::Culture::Current()));
}

}  // namespace

void MarketPlayerPriceTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<MarketPlayerViewModel> model) {
  if (!text || !model) return;
  WriteAmount(*text, currencyIdentifier, model->price);
}

void MarketPlayerTimeLeftTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<MarketPlayerViewModel> model) {
  // Outside play mode the text is left untouched, colour included.
  if (!text || !model || !Engine::Application::isPlaying()) return;
  const std::int32_t remaining = model->GetTimeRemaining();
  // One second left still takes the default colour; 0 and below take the expired one. Choosing on
  // every bind lets a text reused for a running listing get its default colour back. An unset
  // style leaves the current colour.
  const auto& colour = remaining < 1 ? _expiredTextColor : _defaultTextColor;
  if (colour) colour->ApplyColor(text.get());
  FormatTimer(*text, remaining);
}

void MarketStatusExpireTimeTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<MarketStatusViewModel> model) {
  if (!text || !model || !Engine::Application::isPlaying()) return;
  FormatTimer(*text, model->GetTimeRemaining());
}

void MarketStatusPriceTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<MarketStatusViewModel> model) {
  if (!text || !model) return;
  WriteAmount(*text, _currencyIdentifier, model->price);
}
void MarketStatusAcquiredPriceTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text,
                                                std::shared_ptr<MarketStatusViewModel> model) {
  if (!text || !model) return;
  WriteAmount(*text, _currencyIdentifier, model->acquiredPrice);
}
// The net price comes ready from the model; no fee is worked out here.
void MarketStatusNetPriceTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<MarketStatusViewModel> model) {
  if (!text || !model) return;
  WriteAmount(*text, _currencyIdentifier, model->netPrice);
}

// A count of 1000 ends up between 975 and 1025 with the factors Bind draws, while a count of 10
// stays 10 because the shift is under half a unit.
std::int32_t MarketStatisticsPlayersOnMarketTextBinding::ApproximateCount(std::int64_t activePlayerCount, float factor) {
  const float shown = std::nearbyint(factor * static_cast<float>(activePlayerCount));  // half to even (default rounding mode)
  // A count far beyond 32 bits would make the conversion undefined: clamp it.
  constexpr float kLimit = 2147483648.0f;  // 2^31, exact in single precision
  // Written as a negation so that NaN lands here as well. 2^31 itself must be caught, being one
  // above the largest 32-bit value, whereas -2^31 still fits and passes the next test.
  if (!(shown < kLimit)) return std::numeric_limits<std::int32_t>::max();
  if (shown < -kLimit) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(shown);
}

void MarketStatisticsPlayersOnMarketTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text,
                                                      std::shared_ptr<MarketStatisticsViewModel> model) {
  if (!text || !model) return;
  // Created on the first bind that finds no source, then kept for later binds; an injected source
  // is used as it is.
  if (!_random) _random = std::make_shared<UniformRandomSource>();
  const float factor = _random->Next(0.975f, 1.025f);
  const std::int32_t shown = ApproximateCount(model->activePlayerCount, factor);
  const std::string label = _localizedString.GetLocalizedString();
  // N0 groups the digits by the current culture without decimals, so 12345 reads 12,345 in
  // English, followed by the label.
  text->SetText(Engine::Format("{0:N0} {1}", {shown, label}, Engine::Culture::Current()));
}

void PlayerIsOwnCanvasGroupBinding::Bind(std::shared_ptr<Engine::CanvasGroup> group, std::shared_ptr<Players::UserPlayerViewModel> model) {
  if (!group || !model) return;
  // Only the alpha changes; the group is not deactivated here.
  group->SetAlpha(model->isOwn ? 1.0f : 0.0f);
}
// Reads isOwned, a separate flag from the isOwn used above, so the two marks can show
// independently.
void PlayerOwnedCanvasGroupBinding::Bind(std::shared_ptr<Engine::CanvasGroup> group, std::shared_ptr<Players::UserPlayerViewModel> model) {
  if (!group || !model) return;
  group->SetAlpha(model->isOwned ? 1.0f : 0.0f);
}

}  // namespace VNT::Market
