#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Colour.hpp"
#include "engine/core/Geometry.hpp"

namespace zv {

/// A shader program: the standard vertex program for textured, coloured quads and a fragment program,
/// which is given `sampler2D u_texture`, `vec2 v_texCoord` and the premultiplied tint `vec4 v_tint`.
class Program {
public:
    enum Attribute : unsigned { Position, TexCoord, Tint };

    /// A program that does not compile is logged and draws nothing.
    explicit Program(const std::string& fragmentBody);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    void use() const;
    void setUniform(const char* uniform, float value) const;
    void setUniform(const char* uniform, Rgba value) const;
    void setUniform(const char* uniform, const glm::mat3& value) const;

private:
    unsigned name;
};

/// A program with the values of its uniforms, for a picture that is drawn its own way.
struct Shading {
    std::shared_ptr<Program> program;
    std::function<void(const Program&)> setUniforms;
};

class ProgramCache {
public:
    /// The program kept under `name`, compiled from `fragmentBody` the first time.
    const std::shared_ptr<Program>& get(const std::string& name, const char* fragmentBody);

private:
    std::map<std::string, std::shared_ptr<Program>> programs;
};

ProgramCache& programCache();

}  // namespace zv
