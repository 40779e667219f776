#pragma once

#include "engine/core/math/Math.h"
#include "engine/render/gl/GlName.h"

#include <map>
#include <span>
#include <string>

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

    // These need the program to be in use. A uniform that it lacks is ignored.
    void Set(const char* uniform, const Vec3& value) { glUniform3fv(Locate(uniform), 1, &value.x); }
    void Set(const char* uniform, const Vec4& value) { glUniform4fv(Locate(uniform), 1, &value.x); }
    void Set(const char* uniform, const Mat4& value) { Set(uniform, std::span(&value, 1)); }
    void Set(const char* uniform, std::span<const Mat4> values);

private:
    void Attach(GLenum stage, const std::string& source) const;
    GLint Locate(const char* uniform);

    GLuint mName = glCreateProgram();
    /// By the address of the name's literal.
    std::map<const char*, GLint> mLocations;
};

}  // namespace rumble
