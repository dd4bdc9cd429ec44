#pragma once

#include <optional>

#include "engine/prelude.h"
#include "game/services/store/store_service.h"

// A panel that sells one row of the purchase-product table. It takes the store's answers, logs them
// and explains the failures that need explaining.
class SellingPanel : public Component {
 protected:
  explicit SellingPanel(int productRow) : productRow(productRow) {}

  std::optional<Product> StoreProduct() const;
  // Takes the store's answers over from any other panel, until this one is disabled.
  void ListenToStore();
  // False when the store cannot sell the product; no answer follows then.
  bool StartPurchase();
  // Logs the purchase as made. OnBought calls it where its panel tells of the purchase.
  void LogPurchase() const;

 private:
  // The product has already been granted.
  virtual void OnBought() = 0;
  // Explained: the player has been told that the purchase is pending or was made before.
  virtual void OnNotBought(bool /*explained*/) {}

  void OnDisable() override;
  std::string ProductId() const;
  void PurchaseSuccess(const Product& product);
  void PurchaseError(const std::optional<Product>& product, PurchaseFailureReason reason);

  int productRow;
};
