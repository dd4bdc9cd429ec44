// Vertex colours under the sun and the sky, in fog.
//   LEAFY           light comes through from behind
//   METALLIC_ON     a highlight and a sheen at the rim
//   STILL_SHADOWS, MOVING_SHADOWS   set by the renderer where a shadow map reaches
#if defined(STILL_SHADOWS) || defined(MOVING_SHADOWS)
#define SHADOWED
VARYING vec3 vSunlight;
#endif
#ifdef STILL_SHADOWS
VARYING vec3 vStill;
#endif
#ifdef MOVING_SHADOWS
VARYING vec3 vMoving;
#endif
VARYING vec4 vColor;

#ifdef VERTEX
uniform vec4 _Color;
uniform vec4 _Emission;
uniform float _MainTexInt;

const vec3 kShadowBias = vec3(0.0, 0.0, 0.0006);

void main() {
  vec4 world = WorldPosition();
  vec3 normal = WorldNormal();
  vec3 paint = aColor.rgb * _Color.rgb * uTint.rgb * _MainTexInt;
  float facing = dot(normal, -uSunDirection);
#ifdef LEAFY
  facing = 0.35 + 0.45 * abs(facing);
  normal = vec3(0.0, 0.7, 0.0);
#endif
  vec3 shade = paint * Ambient(normal) + _Emission.rgb;
  vec3 sunlight = paint * uSunColor * max(facing, 0.0);
#ifdef METALLIC_ON
  vec3 toEye = normalize(uEye - world.xyz);
  float rim = 1.0 - abs(dot(normal, toEye));
  sunlight += uSunColor * 0.35 * pow(max(dot(normal, normalize(toEye - uSunDirection)), 0.0), 18.0);
  shade += uSkyLight * (0.14 * rim * rim * rim);
#endif

  float fog = FogAt(world.xyz);
  shade = mix(shade, uFogColor, fog);
  sunlight *= 1.0 - fog;
#ifdef SHADOWED
  vSunlight = sunlight * uTint.a;
#else
  shade += sunlight;
#endif
#ifdef STILL_SHADOWS
  vStill = (uStillShadowMatrix * world).xyz - kShadowBias;
#endif
#ifdef MOVING_SHADOWS
  vMoving = (uMovingShadowMatrix * world).xyz;
#endif
  vColor = Premultiply(vec4(shade, uTint.a));
  gl_Position = uViewProjection * world;
}

#else
void main() {
  oColor = vColor;
#ifdef SHADOWED
  float sun = 1.0;
#ifdef STILL_SHADOWS
  sun *= texture(uStillShadowMap, vStill);
#endif
#ifdef MOVING_SHADOWS
  sun *= texture(uMovingShadowMap, vMoving);
#endif
  oColor.rgb += vSunlight * sun;
#endif
}
#endif
