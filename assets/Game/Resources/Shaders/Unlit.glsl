// The texture times the colours of the vertex and the material.
#ifdef VERTEX
void main() { Emit((Model() * vec4(aPosition, 1.0)).xyz, aColor * uColor, vec3(1.0)); }
#else
void main() { oColor = Surface(); }
#endif
