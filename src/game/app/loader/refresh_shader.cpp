#include "engine/prelude.h"
#include "engine/render/renderer.h"

// Binds its renderer's material to the running game's shader of the same name.
class RefreshShader : public Component {
  void Start() override {
    const Asset<Material> material = GetComponent<Renderer>()->sharedMaterial();
    if (Asset<Shader> shader = Shader::Find(material->shaderName())) material->SetShader(shader);
  }
};

REGISTER_COMPONENT(RefreshShader);
