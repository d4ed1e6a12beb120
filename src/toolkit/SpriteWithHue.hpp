#pragma once

#include "engine/scene/Picture.hpp"

namespace zv {

class Program;

/// An area of a texture, in texels from its top-left corner.
struct SpriteFrame {
    std::shared_ptr<Texture> texture;
    Rect rect;
    bool rotated = false;
};

/// A picture whose every pixel has its hue turned by an angle. The makers give null for a picture that cannot be
/// loaded.
class SpriteWithHue : public Picture {
public:
    using Ptr = std::shared_ptr<SpriteWithHue>;

    static Ptr create(const std::string& file);
    static Ptr create(const std::string& file, const Rect& rect);
    static Ptr createWithTexture(const std::shared_ptr<Texture>& image);
    static Ptr createWithTexture(const std::shared_ptr<Texture>& image, const Rect& rect, bool rotated = false);
    static Ptr createWithSpriteFrame(const SpriteFrame& area);
    /// Every picture of the game is a file of its own, so a frame's name is its file's.
    static Ptr createWithSpriteFrameName(const std::string& name) { return create(name); }

    bool initWithTexture(const std::shared_ptr<Texture>& image);
    bool initWithTexture(const std::shared_ptr<Texture>& image, const Rect& rect, bool rotated = false);
    bool initWithSpriteFrame(const SpriteFrame& area) { return initWithTexture(area.texture, area.rect, area.rotated); }

    /// In radians.
    void setHue(float angle) { hue = angle; }
    float getHue() const { return hue; }
    float getAlpha() const { return static_cast<float>(displayedOpacity()) / 255; }
    void setupDefaultSettings() { hue = 0; }

    static const char* shaderBody();
    static const char* colorRotationShaderBody() { return shaderBody(); }

private:
    void initShader();
    void draw(Renderer& output, const Transform& ownSpace) override;
    void updateColor();
    void updateColorMatrix();
    void updateAlpha() { uniforms.alpha = getAlpha(); }

    struct Uniforms {
        glm::mat3 hueMatrix{1};
        float alpha = 1;
        /// 1 for a texture made from raw pixels, whose colours the program premultiplies.
        float straight = 0;

        void hueUniformCallback(const Program& target) const;
    };

    std::shared_ptr<Program> program;
    Uniforms uniforms;
    float hue = 0;
};

// Colour matrices. `matrix[i]` is row i, and a colour is a row vector multiplied on the left.

/// A turn of the RGB cube about its grey diagonal.
void hueMatrix(glm::mat3& matrix, float angle);
void premultiplyAlpha(glm::mat3& matrix, float alpha);
void xRotateMat(glm::mat3& matrix, float sine, float cosine);
void yRotateMat(glm::mat3& matrix, float sine, float cosine);
void zRotateMat(glm::mat3& matrix, float sine, float cosine);
/// result = b x a
void matrixMult(const glm::mat3& a, const glm::mat3& b, glm::mat3& result);

}  // namespace zv
