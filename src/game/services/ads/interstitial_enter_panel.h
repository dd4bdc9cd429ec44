#pragma once

#include "engine/prelude.h"

namespace engine {
class Animation;
class Text;
}  // namespace engine

// A short tip that an advertisement is coming.
class InterstitialEnterPanel : public Component {
 public:
  static void Describe(Type<InterstitialEnterPanel>& type);

  // Shows the tip for the length of its clip, then calls back.
  void OnInterstitialEnter(Action<> callBack);

  Ref<SceneObject> node;

 private:
  Ref<Animation> mAnimation;
  Ref<Text> tipWords;
};

// A backdrop for the banner's strip of the screen.
class AdExhibitionUI : public Component {
 public:
  static void Describe(Type<AdExhibitionUI>& type);

  void OnShowBanner(float height);

 private:
  Ref<SceneObject> AdBgImg;
};
