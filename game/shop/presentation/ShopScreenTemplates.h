#pragma once
// The shop screen as a template where the game has an editor one: the paging scroll view with a
// section per shop location and the tab bar over them, one cell template per pool with the buttons
// its cell reads, and the fixed free, multistep and outside-shop cells in their own sections. The
// Store tab's page ("MainTabStore") and the store opened over other screens ("StoreOverlay") are
// the same screen. The maker returns it inactive, for a context set before it wakes.
#include <memory>

namespace Engine {
class GameObject;
}

namespace VNT::Shop {

inline constexpr const char* kStoreTabTemplate = "MainTabStore";
inline constexpr const char* kStoreOverlayTemplate = "StoreOverlay";

std::shared_ptr<Engine::GameObject> MakeShopTemplate(const char* name);

// The not-enough-currency screen a currency button routes to ("NotEnoughCurrency"): the currency's
// icon, the body text (table "Shop", "NotEnoughCurrency_Content" without a refill cycle,
// "NotEnoughCurrency_ContentRefill" with one) and the store button along the bottom.
inline constexpr const char* kNotEnoughCurrencyTemplate = "NotEnoughCurrency";
std::shared_ptr<Engine::GameObject> MakeNotEnoughCurrencyTemplate();

// The web shop's return screen ("ExternalPurchaseRedirect", the link the outside web shop returns
// through with "invoice_id"): a spinner while the invoice's payment is read, what it bought in three
// grouped entry slots, the empty state and the reload button along the bottom.
inline constexpr const char* kExternalPurchaseRedirectTemplate = "ExternalPurchaseRedirect";
std::shared_ptr<Engine::GameObject> MakeExternalPurchaseRedirectTemplate();

// Registers the Store tab's page, the store overlay, the web shop's return screen and the
// not-enough-currency screen under their keys, instantiated awake, and adds the links of the last
// two to the main router's.
void RegisterShopScreenTemplates();

}  // namespace VNT::Shop
