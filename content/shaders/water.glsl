// A surface that mirrors the sky at flat angles, with slow bands of light crossing it.
VARYING vec4 vColor;
VARYING vec3 vWaves;

#ifdef VERTEX
uniform vec4 _Color;

void main() {
  vec4 world = WorldPosition();
  float grazing = 1.0 - abs(normalize(uEye - world.xyz).y);
  vec3 body = aColor.rgb * _Color.rgb * uTint.rgb * (uSkyLight + 0.6 * uSunColor);
  float fog = FogAt(world.xyz);
  vec3 color = mix(mix(body, uFogColor, 0.35 * pow(grazing, 8.0)), uFogColor, fog);
  vColor = vec4(color, 0.16 * (1.0 - fog));
  vWaves = vec3(world.x * 0.11 + world.z * 0.31 + uTime * 0.13,
                world.z * 0.43 - world.x * 0.07 - uTime * 0.17,
                world.x * 0.19 + world.z * 0.05 + uTime * 0.05);
  gl_Position = uViewProjection * world;
}

#else
void main() {
  vec3 wave = abs(fract(vWaves) * 2.0 - 1.0);
  float glint = clamp((wave.x + wave.y + wave.z - 2.1) * 6.0, 0.0, 1.0);
  oColor = vec4(vColor.rgb + glint * vColor.a, 1.0);
}
#endif
