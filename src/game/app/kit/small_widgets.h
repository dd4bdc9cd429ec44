#pragma once

#include "engine/prelude.h"
#include "engine/ui/image.h"

namespace Tarsk {

// Holds one asset, so that it can be loaded through a template.
template <class T>
class BaseLoad : public Component {
 public:
  const Asset<T>& GetLoadObject() const { return m_loadObject; }

 protected:
  Asset<T> m_loadObject;
};

class SpriteLoad : public BaseLoad<Sprite> {
 public:
  static void Describe(Type<SpriteLoad>& type);
};

}  // namespace Tarsk

namespace tarsk {

// Keeps its object's image tinted with a colour that clips can animate.
class ChangeUIColor : public Component {
 public:
  static void Describe(Type<ChangeUIColor>& type);

  Color color = Color::White();

 private:
  void Start() override { mImage = GetComponent<Image>(); }
  void LateUpdate() override { mImage->SetColor(color); }

  Ref<Image> mImage;
};

}  // namespace tarsk

// Moves a panel's upper and lower edges on a screen whose safe area is shorter than it.
class FullScreenAdapter : public Component {
 public:
  static void Describe(Type<FullScreenAdapter>& type);

 private:
  void Start() override;

  float topOffset = -44;
  float bottomOffset = 0;
};
