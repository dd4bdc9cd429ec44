#include "game/app/boot/unsaved_notice.h"

#include "game/app/app.h"

namespace {

constexpr int kNoPermissionText = 148002;
constexpr int kReadOnlyText = 148003;
constexpr int kFullText = 148004;

}  // namespace

std::string WhyUnsaved(const SaveQueue::Status& status) {
  const std::string folder = status.folder.string();
  switch (status.fault) {
    case WriteFault::NoPermission:
      return Format(Global::GetLanguage(kNoPermissionText, "The game may not write to {0}."),
                    folder);
    case WriteFault::ReadOnly:
      return Format(Global::GetLanguage(kReadOnlyText, "The disk of {0} is read-only."), folder);
    case WriteFault::Full:
      return Format(Global::GetLanguage(kFullText, "The disk of {0} is full."), folder);
    case WriteFault::None:
    case WriteFault::Passing:
      return {};
  }
  return {};
}

REGISTER_COMPONENT(UnsavedNotice);

void UnsavedNotice::Describe(Type<UnsavedNotice>& type) {
  type.Field("strip", &UnsavedNotice::strip).Field("detail", &UnsavedNotice::detail);
}

void UnsavedNotice::Start() { strip->SetActive(false); }

// The status is read each frame, and the notice changes only when it does.
void UnsavedNotice::Update() {
  SaveQueue::Status status = SaveQueue::status();
  if (!IsLasting(status.fault)) status = {};
  if (status.fault == shown.fault && status.folder == shown.folder) return;
  Show(status);
}

void UnsavedNotice::Show(const SaveQueue::Status& status) {
  shown = status;
  strip->SetActive(IsLasting(status.fault));
  detail->SetText(WhyUnsaved(status));
}
