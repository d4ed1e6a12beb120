/*
 * Draws a picture through a shader that multiplies each pixel's colour by a 3 x 3 matrix. The
 * makers all lead to `initWithTexture`, which sets the texture, the frame, the hue and the
 * program. Each draw rebuilds the matrix from the hue and the displayed opacity, and sets it as
 * the picture's shading before the base class draws. The free functions at the end compose that
 * matrix from turns about the colour axes.
 */
#include "toolkit/SpriteWithHue.hpp"

#include <cmath>

#include "engine/graphics/PictureCache.hpp"
#include "engine/graphics/Program.hpp"
#include "engine/graphics/Texture.hpp"

namespace zv {

SpriteWithHue::Ptr SpriteWithHue::create(const std::string& file) {
    return createWithTexture(pictureCache().get(file));
}

SpriteWithHue::Ptr SpriteWithHue::create(const std::string& file, const Rect& rect) {
    return createWithTexture(pictureCache().get(file), rect);
}

SpriteWithHue::Ptr SpriteWithHue::createWithTexture(const std::shared_ptr<Texture>& image) {
    auto picture = std::make_shared<SpriteWithHue>();
    return picture->initWithTexture(image) ? picture : nullptr;
}

SpriteWithHue::Ptr SpriteWithHue::createWithTexture(const std::shared_ptr<Texture>& image, const Rect& rect,
                                                    bool rotated) {
    return createWithSpriteFrame({image, rect, rotated});
}

SpriteWithHue::Ptr SpriteWithHue::createWithSpriteFrame(const SpriteFrame& area) {
    auto picture = std::make_shared<SpriteWithHue>();
    return picture->initWithSpriteFrame(area) ? picture : nullptr;
}

bool SpriteWithHue::initWithTexture(const std::shared_ptr<Texture>& image) {
    // The image is tested first, because its size is needed for the full-area rectangle.
    return image && initWithTexture(image, Rect::between({0, 0}, image->size()));
}

bool SpriteWithHue::initWithTexture(const std::shared_ptr<Texture>& image, const Rect& rect, bool rotated) {
    if (!image) return false;
    setTexture(image);
    setFrame(rect, rotated);
    // Puts the hue back to 0, so `setHue` has to come after the making.
    setupDefaultSettings();
    initShader();
    return true;
}

// `u_hue` already contains the opacity, so only the alpha channel is multiplied by `u_alpha`. With
// `u_straight` 1, a texel (1, 0.5, 0) of alpha 0.5 first becomes (0.5, 0.25, 0); with 0 the factor
// is 1 and the colour stays.
const char* SpriteWithHue::shaderBody() {
    return R"(
        uniform mat3 u_hue;
        uniform float u_alpha;
        uniform float u_straight;
        void main() {
            vec4 texel = texture2D(u_texture, v_texCoord);
            texel.rgb *= mix(1.0, texel.a, u_straight);
            gl_FragColor = vec4(u_hue * texel.rgb, texel.a * u_alpha);
        })";
}

void SpriteWithHue::initShader() {
    program = programCache().get("hue_program", shaderBody());
}

void SpriteWithHue::draw(Renderer& output, const Transform& ownSpace) {
    // Without a program no shading is set here, and the base class draws the picture alone.
    if (program) updateColor();
    Picture::draw(output, ownSpace);
}

void SpriteWithHue::updateColor() {
    updateColorMatrix();
    updateAlpha();
    uniforms.straight = texture() && !texture()->isPremultiplied() ? 1.f : 0.f;
    // The drawing is queued, so it takes a copy of the values as they are now.
    setShading(std::make_shared<Shading>(Shading{program, std::bind_front(&Uniforms::hueUniformCallback, uniforms)}));
}

void SpriteWithHue::updateColorMatrix() {
    hueMatrix(uniforms.hueMatrix, hue);
    // Must follow `hueMatrix`, which starts again from the identity and would wipe the opacity
    // out.
    premultiplyAlpha(uniforms.hueMatrix, getAlpha());
}

void SpriteWithHue::Uniforms::hueUniformCallback(const Program& target) const {
    target.setUniform("u_hue", hueMatrix);
    target.setUniform("u_alpha", alpha);
    target.setUniform("u_straight", straight);
}

// At angle 0 the outer turns cancel and colours stay as they are; at a third of a full turn red
// becomes green, green blue and blue red. Greys keep their colour at any angle.
void hueMatrix(glm::mat3& matrix, float angle) {
    matrix = glm::mat3(1);
    const auto turn = [&matrix](auto aboutAxis, float sine, float cosine) {
        glm::mat3 step;
        aboutAxis(step, sine, cosine);
        matrixMult(step, matrix, matrix);
    };
    // Bring the grey diagonal onto the blue axis, turn about that, and take the diagonal back.
    const float half = std::sqrt(1.f / 2);
    const float third = std::sqrt(1.f / 3);
    const float twoThirds = std::sqrt(2.f / 3);
    // `half` is the sine and cosine of 45 degrees. This turn takes (1, 1, 1) to (1, 0, √2), and
    // the next takes that to (0, 0, √3), on the blue axis.
    turn(xRotateMat, half, half);
    turn(yRotateMat, -third, twoThirds);
    turn(zRotateMat, std::sin(angle), std::cos(angle));
    // The same two turns with the sines negated, in reverse order, undo the first pair.
    turn(yRotateMat, third, twoThirds);
    turn(xRotateMat, -half, half);
}

// Scales the output colour by the opacity, as premultiplied colour requires.
void premultiplyAlpha(glm::mat3& matrix, float alpha) {
    matrix *= alpha;
}

void xRotateMat(glm::mat3& matrix, float sine, float cosine) {
    matrix = {{1, 0, 0}, {0, cosine, sine}, {0, -sine, cosine}};
}
void yRotateMat(glm::mat3& matrix, float sine, float cosine) {
    matrix = {{cosine, 0, -sine}, {0, 1, 0}, {sine, 0, cosine}};
}
void zRotateMat(glm::mat3& matrix, float sine, float cosine) {
    matrix = {{cosine, sine, 0}, {-sine, cosine, 0}, {0, 0, 1}};
}

// GLM takes our rows for its columns, which swaps the factors.
void matrixMult(const glm::mat3& a, const glm::mat3& b, glm::mat3& result) {
    // The product is complete before it is assigned, so `result` may be the same matrix as `b`, as
    // it is in `hueMatrix`.
    result = a * b;
}

}  // namespace zv
