/*
 * Resolves an outside payment to its product through two awaited lookups, and decides from a
 * remote comma-separated list whether a country may pay on the web. The string helpers work on
 * views into the caller's text and copy nothing.
 */
#include "framework/economy/logic/StorePaymentActions.h"

#include <string_view>

namespace Orvex::Economy {

namespace {
char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoreAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  return true;
}

// The result points into `text`, so it is valid only as long as the characters behind it.
std::string_view Trimmed(std::string_view text) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// Whether `code` is one of the comma-separated, trimmed, non-empty pieces of `list`.
bool Lists(std::string_view list, std::string_view code) {
  // With the list "DE, at," and the code "AT", the first piece is "DE"; the next starts at 3, is
  // trimmed to "at" and matches. For "FR", the last start is 7, the list's size, where substr
  // still gives an empty piece. Only the pieces are trimmed; `code` is compared as given.
  for (std::size_t start = 0; start <= list.size();) {
    std::size_t comma = list.find(',', start);
    std::string_view piece = Trimmed(list.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (!piece.empty() && EqualsIgnoreAsciiCase(piece, code)) return true;
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return false;
}
}  // namespace

Engine::Task<ProductPtr> ProductGetByStorePaymentIdAction::GenerateOutputAsync(StorePaymentInput input) {
  return Find(_paymentGetByIdAction, _productGetByIdAction, std::move(input));
}

Engine::Task<ProductPtr> ProductGetByStorePaymentIdAction::Find(std::shared_ptr<IStorePaymentGetByIdAction> payments,
                                                               std::shared_ptr<IProductGetByIdAction> products,
                                                               StorePaymentInput input) {
  StorePaymentPtr payment = co_await payments->ProcessAsync(input);
  // An unknown payment ends here, before its product id would be read through a null pointer.
  if (!payment) co_return nullptr;
  ProductPtr product = co_await products->ProcessAsync(payment->productId);
  co_return product;
}

Engine::Task<bool> StorePaymentAllowedByCountryAction::GenerateOutputAsync(StorePaymentCountryInput input) {
  if (input.platform != StorePayment::Platform::Web) return Engine::Task<bool>::FromResult(true);
  const std::string allowed = _remoteConfig->GetValue<std::string>(kAllowedCountriesVariable);
  // An empty code is never listed: empty pieces are dropped.
  return Engine::Task<bool>::FromResult(!allowed.empty() && Lists(allowed, input.countryCode));
}

}  // namespace Orvex::Economy
