// A companion's clothes, in flat bands of light from _LightDir (xyz towards the light; w the
// light that the shaded side keeps).
//   CARTOON  a piece not yet collected: a pale blue sketch with a bright rim
//   GRAY     takes the colour out
VARYING vec4 vColor;

#ifdef VERTEX
uniform vec4 _Color;
uniform vec4 _LightDir;

void main() {
  vec4 world = WorldPosition();
  vec3 normal = WorldNormal();
  float facing = dot(normal, normalize(_LightDir.xyz));
  float band = facing > 0.45 ? 1.0 : (facing > -0.1 ? 0.78 : 0.6);
  float floor_ = clamp(_LightDir.w, 0.0, 1.0);
  vec3 paint = aColor.rgb * _Color.rgb * uTint.rgb;
#ifdef CARTOON
  float rim = 1.0 - abs(dot(normal, normalize(uEye - world.xyz)));
  float value = dot(paint, vec3(0.299, 0.587, 0.114));
  paint = mix(vec3(0.55, 0.68, 0.82), vec3(0.82, 0.9, 1.0), value) * mix(floor_ + 0.5, 1.0, band);
  paint += vec3(0.35, 0.5, 0.6) * pow(rim, 3.0);
#else
  paint *= mix(floor_ + 0.25, 1.0, band);
#endif
#ifdef GRAY
  paint = vec3(dot(paint, vec3(0.299, 0.587, 0.114)) * 0.85);
#endif
  vColor = Premultiply(vec4(paint, uTint.a));
  gl_Position = uViewProjection * world;
}

#else
void main() { oColor = vColor; }
#endif
