// --web-payment-return INVOICE: once the main menu is ready, the link the outside web shop returns
// through ("vnt://externalpurchaseredirect?invoice_id=INVOICE") is followed by the main scene's
// router, which opens the return screen, built here as its template would be (spinner, the two
// canvas groups, three entry slots that group, the reload button). The run prints what the
// screen shows: "web payment return: N items: <names>" or "web payment return: nothing found".
// A screen that shows nothing within 60 s ends the run.
#include <chrono>
#include <memory>
#include <string>

#include "engine/content/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/content/presentation/entities/EntityReferenceBindableViews.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "framework/ui/indicators/UIActivityIndicator.h"
#include "game/shop/presentation/ExternalPurchaseRedirect.h"
#include "game/ui/templates/TemplateParts.h"
#include "main/driver/Player.h"
#include "main/driver/Session.h"

namespace VNT::Driver {

using namespace VNT::UI::Templates;

namespace {

constexpr const char* kTemplateKey = "ExternalPurchaseRedirect";

struct WebPaymentReturnRun {
  Clock::time_point since;
  bool shown = false;
};

class PrintingRedirectView final : public VNT::Shop::ExternalPurchaseRedirectView {
 public:
  std::weak_ptr<WebPaymentReturnRun> run;

  void DidLoadData(Orvex::Content::EntityReferenceViewModelList entityReferences) override {
    std::string names;
    for (const auto& model : *entityReferences) names += (names.empty() ? "" : ", ") + (model ? model->name : std::string("?"));
    Print("web payment return: " + std::to_string(entityReferences->size()) + " items: " + names);
    ExternalPurchaseRedirectView::DidLoadData(std::move(entityReferences));
    Shown();
  }
  void DidLoadNoData() override {
    Print("web payment return: nothing found");
    ExternalPurchaseRedirectView::DidLoadNoData();
    Shown();
  }
  void DidFailToLoadData() override {
    Print("web payment return: nothing found (the lookup failed)");
    ExternalPurchaseRedirectView::DidFailToLoadData();
    Shown();
  }

 private:
  void Shown() {
    if (auto kept = run.lock()) kept->shown = true;
  }
};

// The template's spinner: headless, shown and hidden at once.
class Spinner final : public Orvex::UI::UIActivityIndicator {
 protected:
  void Show(bool) override {}
  void Hide(bool) override {}
};

std::shared_ptr<Engine::GameObject> MakeRedirectScreen(const std::weak_ptr<WebPaymentReturnRun>& run) {
  auto object = MakeScreenObject(kTemplateKey);
  auto view = object->AddComponent<PrintingRedirectView>();
  view->run = run;
  view->_activityIndicator = Part("Spinner", object.get())->AddComponent<Spinner>();
  view->_entityReferencesCanvasGroup = Part("Contents", object.get())->AddComponent<Engine::CanvasGroup>();
  view->_emptyEntityReferencesCanvasGroup = Part("Empty", object.get())->AddComponent<Engine::CanvasGroup>();
  auto entries = Part("Entries", object.get());
  auto bindable = entries->AddComponent<Orvex::Content::EntityReferencesBindableView>();
  bindable->_shouldGroupEntities = true;
  for (const char* slot : {"Entry0", "Entry1", "Entry2"})
    bindable->_bindableViews.push_back(Part(slot, entries.get())->AddComponent<Orvex::Content::EntityReferenceBindableView>());
  view->_entityReferencesBindableView = bindable;
  view->_reloadButton = MakeButton("Reload", object.get());
  auto controller = object->AddComponent<VNT::Shop::ExternalPurchaseRedirectViewController>();
  controller->view = view;
  object->SetActive(true);
  return object;
}

}  // namespace

bool ReturnFromTheWebShop(Session& session) {
  if (session.webPaymentReturnDone) return true;
  auto run = std::static_pointer_cast<WebPaymentReturnRun>(session.webPaymentReturnRun);
  if (!run) {
    run = std::make_shared<WebPaymentReturnRun>();
    run->since = Clock::now();
    session.webPaymentReturnRun = run;
    std::weak_ptr<WebPaymentReturnRun> weak = run;
    Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>(kTemplateKey, [weak] { return MakeRedirectScreen(weak); });
    const std::string link = "vnt://externalpurchaseredirect?invoice_id=" + *session.options->webPaymentReturn;
    Print("web payment return: following " + link);
    Orvex::Presentation::RoutingRequestMessage message;
    message.builder = [link](Orvex::Presentation::IRouter& router) { router.Route(link); };
    Orvex::Core::DependencyContainer::Instance().Resolve<Orvex::Core::IMessageBus>()->Publish(message);
    return false;
  }
  if (run->shown) {
    session.webPaymentReturnDone = true;
    return true;
  }
  if (Clock::now() - run->since > std::chrono::seconds(60)) {
    Fail(session, "The web payment return showed nothing within 60 s.");
    session.webPaymentReturnDone = true;
    return true;
  }
  return false;
}

}  // namespace VNT::Driver
