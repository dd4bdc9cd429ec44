/*
 * Connects a panel to one table row and to the shared purchase callbacks. StartPurchase asks the
 * store and then claims the callbacks; the answers come back through PurchaseSuccess or
 * PurchaseError, which call OnBought or OnNotBought on the derived panel.
 */
#include "game/services/store/selling_panel.h"

#include "game/app/app.h"
#include "game/app/kit/alert_tips.h"
#include "game/data/tables/data_manager.h"
#include "game/services/pyx_ext.h"
#include "game/services/store/my_iap_manager.h"

using pellam::PurchaseType;
using pellam::PyxExt;

namespace {

constexpr int kFirstFailureText = 100000;

}  // namespace

std::string SellingPanel::ProductId() const {
  const auto row = Tables().GetPurchaseProductByID(productRow);
  // A missing row gives an empty id, which GetProduct refuses, so StartPurchase then returns
  // false.
  return row ? row->ProductId : "";
}

std::optional<Product> SellingPanel::StoreProduct() const {
  return MyIapManager::GetProduct(ProductId());
}

void SellingPanel::ListenToStore() {
  MyIapManager::OnPurchaseSuccess = BindWeak(&SellingPanel::PurchaseSuccess);
  MyIapManager::OnPurchaseError = BindWeak(&SellingPanel::PurchaseError);
}

void SellingPanel::OnDisable() { MyIapManager::ReleaseCallbacks(this); }

bool SellingPanel::StartPurchase() {
  if (!MyIapManager::BuyProduct(ProductId())) return false;
  // The answer comes on a later frame, so listening now is early enough, and a refused purchase
  // leaves another panel's callbacks in place.
  ListenToStore();
  return true;
}

void SellingPanel::PurchaseSuccess(const Product& product) {
  // The slot receives purchases of other products too, such as restored ones; those are ignored
  // here.
  if (product.definition.id == ProductId()) OnBought();
}

void SellingPanel::LogPurchase() const {
  const float price = Tables().GetPurchaseProductByID(productRow)->Price;
  PyxExt::LogInAppPurchase(ProductId(), PurchaseType::RemoveBanner, price, true);
}

void SellingPanel::PurchaseError(const std::optional<Product>& product,
                                 PurchaseFailureReason reason) {
  // The store may fail without naming a product; the failure is then logged under this panel's own
  // id.
  PyxExt::LogInAppPurchase(product ? product->definition.id : ProductId(),
                           PurchaseType::RemoveBanner, 0, false);
  const bool explained = reason == PurchaseFailureReason::DuplicateTransaction ||
                         reason == PurchaseFailureReason::ExistingPurchasePending;
  // The reason's number is added to the first text's id: ExistingPurchasePending is 1 and gives
  // 100001, DuplicateTransaction is 6 and gives 100006. Reordering the enum would change the
  // messages.
  if (explained)
    AlertTips::ShowTips(Global::GetLanguage(kFirstFailureText + static_cast<int>(reason)), Vec3());
  OnNotBought(explained);
}
