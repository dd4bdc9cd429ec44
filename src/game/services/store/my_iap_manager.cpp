/*
 * Turns the purchase-product table into a store catalogue and passes the store's answers on to
 * static callbacks. The controller and extensions arrive in OnInitialized; until then lookups come
 * back empty, purchases are refused and Restore does nothing. A reported purchase first sets the
 * advertising flags and then reaches OnPurchaseSuccess. Each callback slot is shared by the whole
 * game, so a panel must claim it and give it up again.
 */
#include "game/services/store/my_iap_manager.h"

#include "game/data/tables/data_manager.h"
#include "game/services/ads/ad_manager.h"

namespace {

// Flags are set for each row that carries the product's id, and one row may set both. An id
// missing from the table grants nothing.
void Grant(const Product& product) {
  for (const pellam::PurchaseProductDefine& row : Tables().PurchaseProduct) {
    if (row.ProductId != product.definition.id) continue;
    if (row.IsRemoveAD == 1) pellam::AdManager::SetNoForcedAds(1);
    if (row.IsRemoveBanner == 1) {
      // A bought removal stores time 0, while the advertisement's reward stores the current
      // timestamp beside the same flag.
      pellam::AdManager::SetRemoveBannerTime(0);
      pellam::AdManager::SetNoForcedBanner(1);
    }
  }
}

void DropStoreCallbacks() {
  MyIapManager::OnInitSuccess = MyIapManager::OnInitFail = nullptr;
  MyIapManager::OnPurchaseSuccess = nullptr;
  MyIapManager::OnPurchaseError = nullptr;
}

}  // namespace

REGISTER_FRAME_STEP(Phase::Reset, 0, DropStoreCallbacks);

void MyIapManager::Init() {
  if (IsInitialized() || !StoreService::installed) return;
  std::vector<ProductDefinition> catalogue;
  for (const pellam::PurchaseProductDefine& row : Tables().PurchaseProduct) {
    // The table's IapType must follow the order of ProductType: 0 is Consumable, 1 NonConsumable,
    // 2 Subscription.
    catalogue.push_back({row.ProductId, static_cast<ProductType>(row.IapType)});
  }
  if (!catalogue.empty()) StoreService::installed->Initialize(&Instance(), std::move(catalogue));
}

bool MyIapManager::IsInitialized() {
  return Instance().m_StoreController && Instance().m_StoreExtensionProvider;
}

bool MyIapManager::BuyProduct(const std::string& productId) {
  const std::optional<Product> product = GetProduct(productId);
  // A product is found only once the store is initialized, so the controller needs no check of its
  // own below.
  if (!product || !product->availableToPurchase) return false;
  Instance().m_StoreController->InitiatePurchase(*product);
  return true;
}

std::optional<Product> MyIapManager::GetProduct(const std::string& productId) {
  if (!IsInitialized() || productId.empty()) return std::nullopt;
  return Instance().m_StoreController->FindProduct(productId);
}

void MyIapManager::Restore() {
  if (!IsInitialized()) return;
  const Ref<StoreExtensions> extensions = Instance().m_StoreExtensionProvider;
  if (extensions->RestoresOnRequest()) extensions->RestoreTransactions();
}

void MyIapManager::ReleaseCallbacks(const Object* panel) {
  // Each slot is compared separately, so a panel that closes late leaves a newer panel's callbacks
  // alone.
  if (OnPurchaseSuccess.owner() == panel) OnPurchaseSuccess = nullptr;
  if (OnPurchaseError.owner() == panel) OnPurchaseError = nullptr;
}

void MyIapManager::OnInitialized(Ref<StoreController> controller, Ref<StoreExtensions> extensions) {
  m_StoreController = std::move(controller);
  m_StoreExtensionProvider = std::move(extensions);
  // Called after both references are set, so that a handler can already look up products.
  OnInitSuccess();
}

void MyIapManager::OnInitializeFailed(const std::string& /*reason*/) { OnInitFail(); }

void MyIapManager::ProcessPurchase(const std::optional<Product>& product) {
  if (!product) {
    OnPurchaseError(std::nullopt, PurchaseFailureReason::Unknown);
    return;
  }
  // The grant comes before the callback, so it does not depend on a panel listening, and listeners
  // find the flags already set.
  Grant(*product);
  OnPurchaseSuccess(*product);
}

void MyIapManager::OnPurchaseFailed(const std::optional<Product>& product,
                                    PurchaseFailureReason reason) {
  if (product && reason == PurchaseFailureReason::ExistingPurchasePending &&
      product->definition.type == ProductType::Consumable) {
    m_StoreController->ConfirmPendingPurchase(*product);
  }
  OnPurchaseError(product, reason);
}
