// An image filter that softens stair steps, by blurring a little along each edge that it finds.
VARYING vec2 vUv;

#ifdef VERTEX
void main() {
  vUv = aPosition.xy * 0.5 + 0.5;
  gl_Position = vec4(aPosition.xy, 0.0, 1.0);
}

#else
uniform sampler2D _MainTex;

float Brightness(vec2 uv) { return dot(texture(_MainTex, uv).rgb, vec3(0.3, 0.55, 0.15)); }

void main() {
  vec2 pixel = 1.0 / vec2(textureSize(_MainTex, 0));
  float rising = Brightness(vUv + pixel * 0.5) - Brightness(vUv - pixel * 0.5);
  float falling = Brightness(vUv + pixel * vec2(0.5, -0.5)) - Brightness(vUv - pixel * vec2(0.5, -0.5));
  vec2 along = vec2(falling - rising, rising + falling);
  along *= 1.0 / (min(abs(along.x), abs(along.y)) + 0.02);
  along *= pixel * (0.4 / max(1.0, max(abs(along.x), abs(along.y)) * 0.33));
  oColor = 0.5 * (texture(_MainTex, vUv + along) + texture(_MainTex, vUv - along));
}
#endif
