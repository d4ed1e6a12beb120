/*
 * Builds shader programs from one shared vertex source and a caller's fragment body, and hands
 * them out by name. The constructor compiles, fixes the attribute slots and links; on failure it
 * leaves `name` at 0. Callers run `use` before `setUniform`, because glUniform calls act on the
 * program in use. The cache holds shared pointers, so a repeated name costs a lookup and no
 * compile.
 */
#include "engine/graphics/Program.hpp"

#include <GLES2/gl2.h>

#include <array>

#include "engine/core/Log.hpp"

namespace zv {
namespace {

constexpr const char* kVertexProgram = R"(
    attribute vec2 a_position;
    attribute vec2 a_texCoord;
    attribute vec4 a_tint;
    varying vec2 v_texCoord;
    varying vec4 v_tint;
    void main() {
        gl_Position = vec4(a_position, 0.0, 1.0);
        v_texCoord = a_texCoord;
        v_tint = a_tint;
    })";

constexpr const char* kFragmentHeading = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D u_texture;
    varying vec2 v_texCoord;
    varying vec4 v_tint;
)";

void attachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader for deletion: GL keeps it while it is attached, so it goes with the
    // program.
    glDeleteShader(shader);
}

}  // namespace

Program::Program(const std::string& fragmentBody) : name(glCreateProgram()) {
    attachShader(name, GL_VERTEX_SHADER, kVertexProgram);
    attachShader(name, GL_FRAGMENT_SHADER, (kFragmentHeading + fragmentBody).c_str());
    // Slots bound here count from the next link, so they come before glLinkProgram. The renderer's
    // vertex pointers use the same enum values.
    glBindAttribLocation(name, Position, "a_position");
    glBindAttribLocation(name, TexCoord, "a_texCoord");
    glBindAttribLocation(name, Tint, "a_tint");
    glLinkProgram(name);

    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (linked == GL_TRUE) return;
    std::array<char, 512> reason{};
    glGetProgramInfoLog(name, reason.size(), nullptr, reason.data());
    logError("a shader program does not build: {}", reason.data());
    glDeleteProgram(name);
    name = 0;
}

Program::~Program() {
    glDeleteProgram(name);
}

void Program::use() const {
    glUseProgram(name);
}

void Program::setUniform(const char* uniform, float value) const {
    glUniform1f(glGetUniformLocation(name, uniform), value);
}

void Program::setUniform(const char* uniform, Rgba value) const {
    // Bytes become fractions: 255 gives 1.0 and 51 gives 0.2.
    glUniform4f(glGetUniformLocation(name, uniform), value.r / 255.f, value.g / 255.f, value.b / 255.f,
                value.a / 255.f);
}

void Program::setUniform(const char* uniform, const glm::mat3& value) const {
    glUniformMatrix3fv(glGetUniformLocation(name, uniform), 1, GL_FALSE, &value[0][0]);
}

const std::shared_ptr<Program>& ProgramCache::get(const std::string& name, const char* fragmentBody) {
    // A new name starts as a null entry; for a known one `fragmentBody` is ignored.
    auto& program = programs[name];
    if (!program) program = std::make_shared<Program>(fragmentBody);
    return program;
}

}  // namespace zv
