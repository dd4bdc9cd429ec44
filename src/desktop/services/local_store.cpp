/*
 * Plays the part of the store: it offers listings, asks through a purchase sheet and keeps
 * receipts. Initialize() leads through Open() to the listener, and then to a report for each owned
 * product that is still sold. A purchase goes from InitiatePurchase() to the sheet, to
 * OnSheetAnswered() and on to Report(). Receipts are read from the file whenever they are needed,
 * so no copy in memory can fall behind it.
 */
#include "desktop/services/local_store.h"

#include <algorithm>

#include "engine/system/digest_seal.h"
#include "engine/system/json.h"
#include "engine/system/paths.h"
#include "engine/system/save_queue.h"

namespace desktop {
namespace {

// The products that the player has bought for good.
struct Receipts {
  static std::filesystem::path File() { return Paths::Persistent() / "store.json"; }
  // A damaged file is set aside, so that its receipts can still be rescued.
  static Receipts Read() {
    Receipts receipts;
    SaveQueue::Load(
        File(),
        [&receipts](std::string_view bytes) -> std::optional<std::string> {
          const seal::Opened opened = seal::OpenJson(bytes);
          if (opened.damage) return opened.damage;
          std::optional<Receipts> read = FromJson<Receipts>(opened.bytes);
          if (!read) return "it is not a list of receipts";
          // Filled only after the seal and the list have both been accepted; otherwise Read()
          // returns an empty list.
          receipts = std::move(*read);
          return std::nullopt;
        },
        seal::ResealJson);
    return receipts;
  }

  void Fields(auto& field) { field("owned", owned); }
  void Write() const { SaveQueue::Write(File(), seal::SealJson(ToJson(*this))); }
  bool Holds(const std::string& id) const { return std::ranges::count(owned, id) > 0; }

  std::vector<std::string> owned;
};

std::optional<bool> PresetAnswer(LocalStore::Mode mode) {
  if (mode == LocalStore::Mode::Ask) return std::nullopt;
  // Mode::Fail counts as confirmed here, and OnSheetAnswered() then turns it into a declined
  // payment.
  return mode != LocalStore::Mode::Cancel;
}

}  // namespace

REGISTER_COMPONENT(LocalStore);

void LocalStore::Describe(Type<LocalStore>& type) { type.Field("listings", &LocalStore::listings); }

void LocalStore::Install() {
  const Ref<SceneObject> host = Instantiate(Resources::Template("desktop/LocalStore"));
  Scenes::Persist(host);
  StoreService::installed = host->GetComponent<LocalStore>();
}

void LocalStore::Initialize(Ref<StoreListener> storeListener,
                            std::vector<ProductDefinition> products) {
  // The listener and the catalogue are stored before the task starts, since Open() and the
  // restoring need both.
  listener = std::move(storeListener);
  catalogue = std::move(products);
  StartTask(Open());
}

Task LocalStore::Open() {
  co_await NextFrame();
  if (mode == Mode::Off) {
    listener->OnInitializeFailed("The store is closed");
    co_return;
  }
  // The listener gets its controller before any restored purchase is reported to it.
  listener->OnInitialized(this, this);
  RestoreTransactions();
}

void LocalStore::RestoreTransactions() {
  for (const std::string& id : Receipts::Read().owned) {
    // A receipt whose product is missing from the catalogue or the listings is passed over, but
    // stays in the file.
    if (const std::optional<Product> product = FindProduct(id))
      StartTask(Report(*product, std::nullopt));
  }
}

std::optional<Listing> LocalStore::FindListing(const std::string& id) const {
  const auto found = std::ranges::find(listings, id, &Listing::id);
  return found == listings.end() ? std::nullopt : std::optional(*found);
}

std::optional<Product> LocalStore::FindProduct(const std::string& id) const {
  const auto definition = std::ranges::find(catalogue, id, &ProductDefinition::id);
  const std::optional<Listing> listing = FindListing(id);
  // A product needs both halves: its definition from the game and its price from the listings.
  if (definition == catalogue.end() || !listing) return std::nullopt;
  return Product{.definition = *definition,
                 .localizedPrice = listing->price,
                 .availableToPurchase = mode != Mode::Off};
}

void LocalStore::InitiatePurchase(const Product& product) {
  const std::optional<Listing> listing = FindListing(product.definition.id);
  // The first reason that applies is the one reported. Refusals go through Report() too, so the
  // caller hears of them on a later frame and not from within this call.
  if (!listing) {
    StartTask(Report(product, PurchaseFailureReason::ProductUnavailable));
  } else if (Frame::standstill()) {
    StartTask(Report(product, PurchaseFailureReason::ExistingPurchasePending));
  } else if (Receipts::Read().Holds(listing->id)) {
    StartTask(Report(product, PurchaseFailureReason::DuplicateTransaction));
  } else {
    Instantiate(Resources::Template("desktop/PurchaseSheet"))
        ->GetComponent<PurchaseSheet>()
        ->Show(*listing, PresetAnswer(mode), Bind(&LocalStore::OnSheetAnswered, product));
  }
}

void LocalStore::OnSheetAnswered(const Product& product, bool confirmed) {
  // A cancelled sheet is UserCancelled in every mode, even Mode::Fail; only a confirmed one can be
  // declined.
  if (!confirmed || mode == Mode::Fail) {
    StartTask(Report(product, confirmed ? PurchaseFailureReason::PaymentDeclined
                                        : PurchaseFailureReason::UserCancelled));
    return;
  }
  // Consumables leave no receipt, so they can be bought again and are not restored. For the rest,
  // the receipt is written before the report.
  if (product.definition.type != ProductType::Consumable) {
    Receipts receipts = Receipts::Read();
    receipts.owned.push_back(product.definition.id);
    receipts.Write();
  }
  StartTask(Report(product, std::nullopt));
}

// The parameters are taken by value because the coroutine goes on after its caller has returned,
// when a reference could point to a product that is gone.
Task LocalStore::Report(Product product, std::optional<PurchaseFailureReason> failure) {
  co_await NextFrame();
  if (failure) {
    listener->OnPurchaseFailed(product, *failure);
  } else {
    listener->ProcessPurchase(product);
  }
}

}  // namespace desktop
