#pragma once
// The store's failures, each directly on the base exception: the message is the store's reason name.
#include <string>

#include "engine/base/Exceptions.h"
#include "engine/platform/StorePurchasing.h"

namespace Orvex::Economy {

// The store refused to initialise ("AppNotKnown", "NoProductsAvailable").
class IAPInitializationException : public Engine::Exception {
 public:
  explicit IAPInitializationException(Engine::InitializationFailureReason reason) : Exception(Engine::NameOf(reason)) {}
  explicit IAPInitializationException(std::string message) : Exception(std::move(message)) {}
};

// The store reported a failed purchase ("PaymentDeclined", …); a cancel is no failure.
class IAPProcessException : public Engine::Exception {
 public:
  explicit IAPProcessException(Engine::PurchaseFailureReason reason) : Exception(Engine::NameOf(reason)) {}
};

// A store error of the caller's own.
class IAPException : public Engine::Exception {
 public:
  explicit IAPException(std::string message) : Exception(std::move(message)) {}
};

}  // namespace Orvex::Economy
