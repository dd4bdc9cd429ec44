#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/app/singleton.h"
#include "game/services/store/store_service.h"

// Sells the products of the purchase-product table. It grants what the store reports as bought and
// then tells the selling panel, if one is open.
class MyIapManager final : public Object, public StoreListener, public Singleton<MyIapManager> {
 public:
  static constexpr int kRemoveBannerRow = 10001;
  static constexpr int kRemoveAdsRow = 10002;

  // Starts the store, unless it is running or there is nothing to sell.
  static void Init();
  static bool IsInitialized();
  // False when there is no store or it does not sell that product; no answer follows then.
  static bool BuyProduct(const std::string& productId);
  static std::optional<Product> GetProduct(const std::string& productId);
  static void Restore();
  // Drops the two purchase callbacks if they belong to that panel.
  static void ReleaseCallbacks(const Object* panel);

  static inline Action<> OnInitSuccess;
  static inline Action<> OnInitFail;
  static inline Action<Product> OnPurchaseSuccess;
  static inline Action<std::optional<Product>, PurchaseFailureReason> OnPurchaseError;

  void OnInitialized(Ref<StoreController> controller, Ref<StoreExtensions> extensions) override;
  void OnInitializeFailed(const std::string& reason) override;
  void ProcessPurchase(const std::optional<Product>& product) override;
  void OnPurchaseFailed(const std::optional<Product>& product,
                        PurchaseFailureReason reason) override;

 private:
  Ref<StoreController> m_StoreController;
  Ref<StoreExtensions> m_StoreExtensionProvider;
};
