#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/prelude.h"

enum class ProductType { Consumable, NonConsumable, Subscription };

// The numbers select the text that explains a failure to the player.
enum class PurchaseFailureReason {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  SignatureInvalid,
  UserCancelled,
  PaymentDeclined,
  DuplicateTransaction,
  Unknown,
};

struct ProductDefinition {
  std::string id;
  ProductType type = ProductType::Consumable;
};

// A product as the store sells it.
struct Product {
  ProductDefinition definition;
  std::string localizedPrice;
  bool availableToPurchase = false;
};

// The till of a store that has accepted the game's catalogue.
class StoreController {
 public:
  virtual std::optional<Product> FindProduct(const std::string& id) const = 0;
  // The answer reaches the listener on a later frame.
  virtual void InitiatePurchase(const Product& product) = 0;
  virtual void ConfirmPendingPurchase(const Product& product) = 0;

 protected:
  ~StoreController() = default;
};

// What only some stores can do.
class StoreExtensions {
 public:
  // Stores that do not restore on request report owned products by themselves at the start.
  virtual bool RestoresOnRequest() const = 0;
  virtual void RestoreTransactions() = 0;

 protected:
  ~StoreExtensions() = default;
};

// How a store answers, always on the main thread.
class StoreListener {
 public:
  virtual void OnInitialized(Ref<StoreController> controller, Ref<StoreExtensions> extensions) = 0;
  virtual void OnInitializeFailed(const std::string& reason) = 0;
  // The store finishes the transaction when this returns.
  virtual void ProcessPurchase(const std::optional<Product>& product) = 0;
  virtual void OnPurchaseFailed(const std::optional<Product>& product,
                                PurchaseFailureReason reason) = 0;

 protected:
  ~StoreListener() = default;
};

// The platform's in-app purchase service.
class StoreService {
 public:
  // Set by the platform before the game starts; empty where there is no store.
  static inline Ref<StoreService> installed;

  virtual void Initialize(Ref<StoreListener> listener,
                          std::vector<ProductDefinition> catalogue) = 0;

 protected:
  ~StoreService() = default;
};
