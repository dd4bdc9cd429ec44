#pragma once

#include <optional>
#include <string>
#include <vector>

#include "desktop/services/purchase_sheet.h"
#include "game/services/store/store_service.h"

namespace desktop {

// The store of the desktop. It charges nothing, answers on later frames, and remembers in
// "store.json" what was bought, which it reports again at every start.
class LocalStore : public Component,
                   public StoreService,
                   public StoreController,
                   public StoreExtensions {
 public:
  // Ask: the player answers the sheet. Off: nothing is sold. In the other modes the sheet answers
  // by itself: it is confirmed, cancelled, or confirmed and then declined.
  enum class Mode { Ask, Ok, Off, Cancel, Fail };
  static inline Mode mode = Mode::Ask;

  static void Describe(Type<LocalStore>& type);
  // Creates the store and hands it to the game.
  static void Install();

  void Initialize(Ref<StoreListener> storeListener,
                  std::vector<ProductDefinition> products) override;
  std::optional<Product> FindProduct(const std::string& id) const override;
  void InitiatePurchase(const Product& product) override;
  // A transaction ends with its report, so none is ever left pending.
  void ConfirmPendingPurchase(const Product& /*product*/) override {}
  bool RestoresOnRequest() const override { return false; }
  void RestoreTransactions() override;

 private:
  Task Open();
  // Without a failure, the product was bought.
  Task Report(Product product, std::optional<PurchaseFailureReason> failure);
  void OnSheetAnswered(const Product& product, bool confirmed);
  std::optional<Listing> FindListing(const std::string& id) const;

  std::vector<Listing> listings;
  Ref<StoreListener> listener;
  std::vector<ProductDefinition> catalogue;
};

}  // namespace desktop
