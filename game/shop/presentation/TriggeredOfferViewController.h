#pragma once
// The triggered-offer popup's controller, created from a designer-set template. It reads its
// context keys "productid" (64-bit or none), "discountpercentage" (32-bit or none) and "message"
// (text); its view raises onClose(bought). Main thread.

namespace VNT::Shop {

class TriggeredOfferViewController;

}  // namespace VNT::Shop
