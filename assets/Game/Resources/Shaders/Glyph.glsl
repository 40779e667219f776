// Text from a distance field. A vertex's extra holds the field's value at the edge, and the pixels that its range spans.
flat VARYING vec2 vEdge;

#ifdef VERTEX
void main() {
    Emit(aPosition, aColor, vec3(1.0));
    vEdge = vec2(aExtra.y, 0.5 - aExtra.x * aExtra.y);
}
#else
void main() {
    oColor = vColor;
#ifdef TEXTURED
    oColor *= clamp(textureLod(uTexture, vUv, 0.0).a * vEdge.x + vEdge.y, 0.0, 1.0);
#endif
}
#endif
