#pragma once

#include "engine/core/math/Math.h"
#include "engine/render/gl/GlName.h"

#include <map>
#include <span>
#include <string>
#include <vector>

namespace rumble {

/// One variant of a file of "Shaders/". The file holds both stages, and follows "Shaders/Common".
class Program {
public:
    /// Each is a macro in the shader.
    enum Feature { kTextured = 1, kBlended = 2, kSkinned = 4, kShadowed = 8 };
    enum TextureUnit { kMainUnit, kShadowUnit };

    Program(const std::string& shader, int features);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(mName); }

    void Use() const { glUseProgram(mName); }

    // These need the program to be in use. A uniform that it lacks is ignored, and so is a value that it holds already.
    void Set(const char* uniform, const Vec3& value);
    void Set(const char* uniform, const Vec4& value);
    void Set(const char* uniform, const Mat4& value) { Set(uniform, std::span(&value, 1)); }
    void Set(const char* uniform, std::span<const Mat4> values);

private:
    struct Uniform {
        GLint location = -1;
        /// What it was last set to.
        std::vector<float> value;
    };

    void Attach(GLenum stage, const std::string& source) const;
    Uniform& Find(const char* uniform);
    /// The uniform to send the value to, or null if it has that value or is not there.
    Uniform* Changed(const char* uniform, std::span<const float> value);

    GLuint mName = glCreateProgram();
    /// By the address of the name's literal.
    std::map<const char*, Uniform> mUniforms;
};

}  // namespace rumble
