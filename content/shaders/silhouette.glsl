// A mesh's bare shape, for shadow maps and shadow textures.
#ifdef VERTEX
void main() { gl_Position = uViewProjection * WorldPosition(); }
#else
void main() { oColor = vec4(0.0, 0.0, 0.0, 1.0); }
#endif
