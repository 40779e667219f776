// Copies a picture drawn apart, with its colours multiplied by their cover, and the cover too.
#ifdef VERTEX
void main() {
    gl_Position = vec4(aPosition.xy * 2.0, 0.0, 1.0);
    vUv = aUv;
}
#else
void main() { oColor = texture(uTexture, vUv); }
#endif
