// A sign over a rider. It is unlit, and fades out before it comes near enough to fill the picture.
#ifdef VERTEX
const float kGoneMetres = 4.5;
const float kWholeMetres = 7.0;

void main() {
    float opacity = smoothstep(kGoneMetres, kWholeMetres, distance(uModel[3].xyz, uEye));
    Emit((uModel * vec4(aPosition, 1.0)).xyz, aColor * uColor * vec4(1.0, 1.0, 1.0, opacity), vec3(1.0));
}
#else
void main() { oColor = Surface(); }
#endif
