// The dome, which lies behind everything, or with CLOUD a cloud that fades into it.
VARYING vec3 vColor;

#ifdef VERTEX
uniform vec4 _Zenith;

void main() {
#ifdef CLOUD
  vec4 world = WorldPosition();
  vec3 direction = normalize(world.xyz - uEye);
  vec3 sky = SkyAt(direction, _Zenith.rgb);
  float light = clamp(0.45 + aPosition.y * 5.0 + 0.25 * dot(WorldNormal(), -uSunDirection), 0.0, 1.0);
  vec3 cloud = mix(mix(sky, uTint.rgb * 0.92, 0.55), uTint.rgb, light);
  vColor = mix(sky, cloud, clamp(0.35 + direction.y * 3.0, 0.0, 1.0));
  gl_Position = uViewProjection * world;
#else
  vColor = SkyAt(aNormal, _Zenith.rgb);
  vec4 far = uViewProjection * vec4(aNormal * 100.0, 0.0);
  gl_Position = vec4(far.xy, far.w * 0.9999998, far.w);
#endif
}

#else
void main() { oColor = vec4(vColor, 1.0); }
#endif
