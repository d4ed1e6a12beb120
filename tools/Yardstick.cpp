/*
 * Times GL work by waiting until it is done, and offers one plain full-frame draw as a unit to set
 * other times against. GL may only queue its calls, so each timing has a glFinish() inside the
 * measured span. A GL context must be current.
 */
#include "Yardstick.hpp"

#include <GLES2/gl2.h>

#include <algorithm>
#include <vector>

#include "driver/Driver.hpp"

namespace zv {
namespace {

GLuint plainProgram() {
    const GLuint program = glCreateProgram();
    const auto attach = [program](GLenum kind, const char* source) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        // A deleted shader lives on while it is attached, and goes with the program.
        glDeleteShader(shader);
    };
    attach(GL_VERTEX_SHADER,
           "attribute vec2 corner; varying vec2 at; void main() { at = corner; gl_Position = vec4(corner * 2.0 - 1.0, "
           "0.0, 1.0); }");
    attach(GL_FRAGMENT_SHADER,
           "precision highp float; uniform sampler2D image; varying vec2 at; void main() { gl_FragColor = "
           "texture2D(image, at); }");
    // Must come before linking to take effect; measureL() feeds its corners to attribute 0.
    glBindAttribLocation(program, 0, "corner");
    glLinkProgram(program);
    return program;
}

}  // namespace

double millisecondsOf(const std::function<void()>& work) {
    // What was drawn before is not this work's.
    glFinish();
    const auto start = std::chrono::steady_clock::now();
    work();
    glFinish();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double millisecondsToFinish() {
    const auto start = std::chrono::steady_clock::now();
    glFinish();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double medianMillisecondsOf(int runs, const std::function<void()>& work) {
    std::vector<double> times(runs);
    for (double& time : times) time = millisecondsOf(work);
    std::ranges::sort(times);
    // With 301 runs this is the 151st of the sorted times; runs must be at least 1.
    return times[runs / 2];
}

double measureL() {
    constexpr int kWidth = Driver::kFrameWidth;
    constexpr int kHeight = Driver::kFrameHeight;
    constexpr float kCorners[] = {0, 0, 1, 0, 0, 1, 1, 1};

    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kWidth, kHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 Image(kWidth, kHeight, {90, 60, 30, 128}).pixels.data());
    // The default filter wants mipmaps, and without them the texture would sample as black. GLES 2
    // also asks for clamping when a side is no power of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    const GLuint program = plainProgram();
    glUseProgram(program);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, kWidth, kHeight);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // With no buffer bound, the corners are read from this array at each draw, so it must live
    // until the last run is over.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, kCorners);
    glEnableVertexAttribArray(0);

    const double time = medianMillisecondsOf(301, [] {
        glClear(GL_COLOR_BUFFER_BIT);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    });
    glDeleteProgram(program);
    glDeleteTextures(1, &texture);
    return time;
}

}  // namespace zv
