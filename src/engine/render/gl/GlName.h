#pragma once

#include <GLES3/gl3.h>

namespace rumble {

/// Owns one GL object.
template <auto Generate, auto Delete>
class GlName {
public:
    GlName() { Generate(1, &mName); }
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;
    ~GlName() { Delete(1, &mName); }

    operator GLuint() const { return mName; }

private:
    GLuint mName = 0;
};

using GlBuffer = GlName<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlName<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlName<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlSampler = GlName<glGenSamplers, glDeleteSamplers>;
using GlTexture = GlName<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlName<glGenVertexArrays, glDeleteVertexArrays>;

/// What every depth buffer that we make holds. A software driver tests and writes floats as they stand, where it must
/// mask 24 bits out of 32 and keep the rest: where it has cores to spare, that takes about a tenth off a race's frame.
/// A float between 0.5 and 1 is as fine as 24 bits, and finer nearer.
constexpr GLenum kDepthFormat = GL_DEPTH_COMPONENT32F;

}  // namespace rumble
