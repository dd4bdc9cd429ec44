// A picture with only the colour channels that are enabled by keyword.
VARYING vec2 vUv;

#ifdef VERTEX
void main() {
  vUv = aPosition.xy * 0.5 + 0.5;
  gl_Position = vec4(aPosition.xy, 0.0, 1.0);
}

#else
uniform sampler2D _MainTex;

void main() {
  oColor = texture(_MainTex, vUv);
#ifndef ENABLE_RED_CHANNEL
  oColor.r = 0.0;
#endif
#ifndef ENABLE_GREEN_CHANNEL
  oColor.g = 0.0;
#endif
#ifndef ENABLE_BLUE_CHANNEL
  oColor.b = 0.0;
#endif
}
#endif
