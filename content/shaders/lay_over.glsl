// Puts a picture of its own back on the screen, pixel for pixel: its colours are premultiplied and
// its alpha says how much of what lies under it shows through, as the blending says.
#ifdef VERTEX
void main() { gl_Position = vec4(aPosition.xy, 0.0, 1.0); }

#else
uniform sampler2D _MainTex;
// Where the picture's first pixel lies on the screen.
uniform vec4 _Origin;

void main() { oColor = texelFetch(_MainTex, ivec2(gl_FragCoord.xy - _Origin.xy), 0); }
#endif
