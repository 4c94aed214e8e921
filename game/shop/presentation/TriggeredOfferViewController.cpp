#include "game/shop/presentation/TriggeredOfferViewController.h"

#include "engine/core/GameObject.h"
#include "framework/presentation/navigation/UINavigationController.h"

namespace VNT::Shop {

namespace {

const Orvex::Core::Value* Entry(const Orvex::Presentation::UIViewController& controller, const char* key) {
  const auto& context = controller.context();
  return context ? context->Find(key) : nullptr;
}

}  // namespace

void TriggeredOfferView::Close(bool bought) {
  if (_closed) return;
  _closed = true;
  onClose.Raise(bought);
  auto object = GetGameObject();
  if (!object) return;
  if (auto controller = object->GetComponentInParent<TriggeredOfferViewController>(true)) controller->Dismiss();
}

std::optional<std::int64_t> TriggeredOfferViewController::productId() const {
  const auto* value = Entry(*this, "productid");
  if (!value || value->Kind() != Orvex::Core::ValueKind::Int64) return std::nullopt;
  return value->As<std::int64_t>();
}

std::optional<std::int32_t> TriggeredOfferViewController::discountPercentage() const {
  const auto* value = Entry(*this, "discountpercentage");
  if (!value || value->Kind() != Orvex::Core::ValueKind::Int32) return std::nullopt;
  return value->As<std::int32_t>();
}

std::string TriggeredOfferViewController::message() const {
  const auto* value = Entry(*this, "message");
  return value && value->Kind() == Orvex::Core::ValueKind::String ? value->As<std::string>() : std::string();
}

void TriggeredOfferViewController::Dismiss() {
  auto stack = navigationController.lock();
  if (!stack) return;
  stack->Remove(SharedAs<Orvex::Presentation::UIViewController>(), true);
}

}  // namespace VNT::Shop
