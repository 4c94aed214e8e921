// The Store tab's page (the shop module's template): at the end of each of its loads its sections
// and cells are printed in display order.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "framework/core/foundation/EnumNames.h"
#include "game/shop/presentation/ProductDefinitionVisualDataMetadata.h"
#include "game/shop/presentation/ShopScreenTemplates.h"
#include "game/shop/presentation/ShopView.h"
#include "game/ui/tabbar/BaseSectionTabBarView.h"
#include "main/driver/Printers.h"
#include "main/driver/Session.h"

namespace VNT::Driver {

namespace {

using VNT::Shop::ShopLocation;
using VNT::Shop::ShopView;

std::string CellKind(VNT::Shop::BaseShopProductView* cell) {
  using namespace VNT::Shop;
  if (dynamic_cast<BaseShopProductTrackView*>(cell)) return "product track";
  if (dynamic_cast<BaseShopBundleProductView*>(cell)) return "bundle";
  if (dynamic_cast<BaseShopPurchasableProductView*>(cell)) return "purchasable";
  if (dynamic_cast<FreeShopProductView*>(cell)) return "free video";
  if (dynamic_cast<MultistepShopProductView*>(cell)) return "multistep";
  if (dynamic_cast<RewardsShopProductView*>(cell)) return "reward";
  if (dynamic_cast<ExternalShopProductView*>(cell)) return "outside shop";
  return "cell";
}

// The Store tab's page: the shop module's template, found among the main scene's screens (a page
// of another tab is inactive).
std::shared_ptr<ShopView> FindShopPage() {
  for (Engine::Scene* scene : Engine::internal::ScenesForSearch())
    for (const auto& root : scene->GetRootGameObjects())
      for (const auto& view : root->GetComponentsInChildren<ShopView>(true))
        if (view->GetGameObject() && view->GetGameObject()->Name() == VNT::Shop::kStoreTabTemplate) return view;
  return nullptr;
}

void FindTheShopPage(Session& session) {
  if (!session.shopPage.expired()) return;
  if (auto view = FindShopPage()) {
    session.shopPage = view;
    session.shopPageReported = false;
  }
}

}  // namespace

void PrintShopPage(Session& session) {
  FindTheShopPage(session);
  auto view = session.shopPage.lock();
  if (!view) return;
  // A page torn down with its scene (a restart) is still held here until it is freed: its cells are
  // gone already, so the page found after the restart is the one printed.
  if (view->IsDestroyed() || !view->GetGameObject()) {
    session.shopPage.reset();
    return;
  }
  // Printed once a load has ended, and again whenever what it shows changes (a reload after the
  // remote values changed, a cell shown once its remote picture arrived).
  if (view->isReloading() || !view->didLoadData()) return;
  // A cell waiting for its remote picture shows at the tick after it arrived: the run waits for that
  // too (a picture that fails to arrive is an error line).
  session.shopPageWaitsForPictures = false;
  for (ShopLocation location : ShopView::kSectionOrder)
    for (auto* cell : view->cells(location)) {
      const auto& product = cell->product();
      if (!product || !product->definition) continue;
      const auto visual = product->definition->metadata.GetMetadata<VNT::Shop::ProductDefinitionVisualDataMetadata>();
      const bool shown = cell->GetGameObject() && cell->GetGameObject()->ActiveSelf();
      if (visual && !visual->remoteTextureUrl.empty() && (!visual->cachedRemoteSprite || !shown))
        session.shopPageWaitsForPictures = true;
    }
  auto* bar = view->sectionTabBarView.get();
  std::vector<std::pair<std::size_t, std::string>> lines;
  for (ShopLocation location : ShopView::kSectionOrder) {
    const auto& cells = view->cells(location);
    const UI::SectionTabBarView::UITabSection* section = nullptr;
    if (bar)
      for (const auto& candidate : bar->_sections)
        if (candidate.index == static_cast<int>(location)) section = &candidate;
    auto* sectionObject = section && section->rectTransform.get() ? section->rectTransform->GetGameObject() : nullptr;
    if (!sectionObject || !sectionObject->ActiveSelf()) continue;
    std::string line = "shop page: " + std::string(Orvex::Core::EnumName(location)) + ":";
    bool multistepPrinted = false;
    for (auto* cell : cells) {
      if (!cell->GetGameObject() || !cell->GetGameObject()->ActiveSelf()) continue;
      // The multistep cell stands once in its section for each of its steps: it is printed once, with
      // the steps' products.
      if (auto* multistep = dynamic_cast<VNT::Shop::MultistepShopProductView*>(cell)) {
        if (std::exchange(multistepPrinted, true)) continue;
        std::string steps;
        for (const auto& step : multistep->_stepViews)
          if (step.get() && step->product()) steps += (steps.empty() ? "" : " ") + std::to_string(step->product()->id);
        line += " " + steps + " (multistep)";
        continue;
      }
      line += " " + (cell->product() ? std::to_string(cell->product()->id) : std::string("-")) + " (" + CellKind(cell) + ")";
    }
    lines.emplace_back(sectionObject->GetSiblingIndex(), line);
  }
  std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string> page{"shop page: " + std::to_string(lines.size()) + " sections shown"};
  for (auto& [position, line] : lines) page.push_back(std::move(line));
  if (session.shopPageReported && page == session.shopPageLines) return;
  session.shopPageReported = true;
  session.shopPageLines = page;
  for (const auto& line : page) Print(line);
}

}  // namespace VNT::Driver
