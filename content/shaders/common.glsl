// Stands in front of every program. Fragment shaders put out premultiplied colours. Work is done per
// vertex wherever it can be, since a software driver pays dearly for each pixel.
precision highp float;
precision highp sampler2DShadow;

uniform float uTime;

#ifdef VERTEX
#define VARYING out

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;

uniform mat4 uViewProjection;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform vec4 uTint;
uniform vec3 uEye;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uSkyLight;
uniform vec3 uGroundLight;
uniform vec3 uFogColor;
uniform vec3 uFog;  // Start, one over the depth, strength.
uniform mat4 uStillShadowMatrix;
uniform mat4 uMovingShadowMatrix;

vec4 WorldPosition() { return vec4((uModel * vec4(aPosition, 1.0)).xyz, 1.0); }
vec3 WorldNormal() { return normalize(uNormalMatrix * aNormal); }
vec3 Ambient(vec3 normal) { return mix(uGroundLight, uSkyLight, normal.y * 0.5 + 0.5); }
vec4 Premultiply(vec4 color) { return vec4(color.rgb * color.a, color.a); }

// Thickens quickly at first, so that ridges at different distances stand apart.
float FogAt(vec3 world) {
  float depth = clamp((distance(world, uEye) - uFog.x) * uFog.y, 0.0, 1.0);
  return depth * (2.0 - depth) * uFog.z;
}

vec3 SkyAt(vec3 direction, vec3 zenith) {
  float low = 1.0 - clamp(direction.y * 1.6, 0.0, 1.0);
  float glow = pow(max(dot(direction, -uSunDirection), 0.0), 12.0);
  return mix(zenith, uFogColor, low * low) + uSunColor * (0.4 * glow);
}

#else
#define VARYING in

uniform sampler2DShadow uStillShadowMap;
uniform sampler2DShadow uMovingShadowMap;
out vec4 oColor;
#endif
