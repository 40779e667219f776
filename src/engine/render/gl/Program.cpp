/*
 * Builds a GL program from one shader file and sends its uniforms, leaving out values it already
 * holds. Both stages share one text, told apart by a macro, with further macros for the features.
 * `Set` writes to whichever program is in use, so `Use` must come before it. A failed compile or
 * link throws GL's log.
 */
#include "engine/render/gl/Program.h"

#include "engine/core/files/Resources.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"

namespace rumble {
namespace {

/// In the order of the bits of `Program::Feature`.
constexpr std::array kMacros{"TEXTURED", "BLENDED", "SKINNED", "SHADOWED"};

std::string SourceOf(const std::string& shader, int features) {
    std::string source = fmt::format("#define MOST_BONES {}\n", SkinnedMeshRenderer::kMostBones);
    // Features of 5, bits 0 and 2, define TEXTURED and SKINNED.
    for (size_t bit = 0; bit < kMacros.size(); ++bit) {
        if (features >> bit & 1) source += fmt::format("#define {}\n", kMacros[bit]);
    }
    // The `#line` makes errors count from the top of the shader's own file, not from the text put
    // before it.
    return source + Resources::Read("Shaders/Common", ".glsl") + "#line 1\n" +
           Resources::Read("Shaders/" + shader, ".glsl");
}

template <auto Query, auto Describe>
void Check(GLuint object, GLenum status) {
    GLint good = GL_FALSE;
    Query(object, status, &good);
    if (good) return;
    std::array<char, 1024> log{};
    // A log longer than 1023 characters is cut, to leave room for the closing null.
    Describe(object, log.size(), nullptr, log.data());
    throw Error("{}", log.data());
}

}  // namespace

Program::Program(const std::string& shader, int features) {
    const auto build = [&] {
        const std::string source = SourceOf(shader, features);
        // GLSL wants `#version` ahead of everything else, so it can't be part of the shared text.
        Attach(GL_VERTEX_SHADER, "#version 300 es\n#define VERTEX\n" + source);
        Attach(GL_FRAGMENT_SHADER, "#version 300 es\n#define FRAGMENT\n" + source);
        glLinkProgram(mName);
        Check<glGetProgramiv, glGetProgramInfoLog>(mName, GL_LINK_STATUS);
    };
    Within([&] { return fmt::format("Shaders/{}.glsl", shader); }, build);
    Use();
    // A program without this uniform has location -1, which GL ignores.
    glUniform1i(Find("uShadowMap").location, kShadowUnit);
}

void Program::Attach(GLenum stage, const std::string& source) const {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(mName, shader);
    // It lasts for as long as it is attached.
    glDeleteShader(shader);
    Check<glGetShaderiv, glGetShaderInfoLog>(shader, GL_COMPILE_STATUS);
}

void Program::Set(const char* uniform, const Vec3& value) {
    if (const Uniform* changed = Changed(uniform, std::span(&value.x, 3))) glUniform3fv(changed->location, 1, &value.x);
}

void Program::Set(const char* uniform, const Vec4& value) {
    if (const Uniform* changed = Changed(uniform, std::span(&value.x, 4))) glUniform4fv(changed->location, 1, &value.x);
}

void Program::Set(const char* uniform, std::span<const Mat4> values) {
    // `values` must not be empty, since its first matrix is read for the address.
    const std::span floats(&values.front()[0].x, values.size() * 16);
    if (const Uniform* changed = Changed(uniform, floats))
        glUniformMatrix4fv(changed->location, static_cast<GLsizei>(values.size()), GL_FALSE, floats.data());
}

Program::Uniform& Program::Find(const char* uniform) {
    const auto [entry, added] = mUniforms.try_emplace(uniform);
    // Asked once for each name, even when the answer is -1.
    if (added) entry->second.location = glGetUniformLocation(mName, uniform);
    return entry->second;
}

Program::Uniform* Program::Changed(const char* uniform, std::span<const float> value) {
    Uniform& found = Find(uniform);
    // A first value always differs from the empty one stored, as does a list of another length.
    // The new value is stored before it is sent, so the caller must send it.
    if (found.location < 0 || std::ranges::equal(found.value, value)) return nullptr;
    found.value.assign(value.begin(), value.end());
    return &found;
}

}  // namespace rumble
