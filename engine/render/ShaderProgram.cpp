/*
 * Compiles a vertex and a fragment shader, links them and owns the resulting GL program. Build
 * must succeed before Use or Uniform is of any use, and a program id of 0 means there is none. A
 * failure at either stage is logged and leaves the object empty, so Build can be called again.
 */
#include "engine/render/ShaderProgram.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <string>

#include "engine/base/Log.h"

namespace Engine {

namespace {

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    // GL's length counts the terminating zero and is 0 when there is no log; at least one byte
    // keeps the text terminated either way.
    std::string text(static_cast<std::size_t>(std::max(length, 1)), '\0');
    if (isProgram) {
        glGetProgramInfoLog(object, length, nullptr, text.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, text.data());
    }
    // Going through c_str cuts the string at the terminator, so no trailing zero bytes reach the
    // log.
    return text.c_str();
}

// Returns the shader, which the caller must delete, or 0 after logging the driver's message.
GLuint Compile(const char* name, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_TRUE) return shader;
    Log::Error(std::string("[Render] Shader ") + name + (stage == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
               " does not compile: " + InfoLog(shader, false));
    glDeleteShader(shader);
    return 0;
}

} // namespace

ShaderProgram::~ShaderProgram() { Destroy(); }

bool ShaderProgram::Build(const char* name, const char* vertexSource, const char* fragmentSource) {
    // The old program goes first, so a failed rebuild leaves none rather than the previous one.
    Destroy();
    const GLuint vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
    const GLuint fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    // Both stages are compiled before this check, so one attempt reports errors in both.
    // glDeleteShader ignores 0, so the failed one needs no special case.
    if (vertex == 0 || fragment == 0) {
        glDeleteShader(vertex);
        glDeleteShader(fragment);
        return false;
    }
    _program = glCreateProgram();
    glAttachShader(_program, vertex);
    glAttachShader(_program, fragment);
    glLinkProgram(_program);
    // GL only marks an attached shader for deletion, so the program keeps both until it is deleted
    // itself.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(_program, GL_LINK_STATUS, &linked);
    if (linked == GL_TRUE) return true;
    Log::Error(std::string("[Render] Shader ") + name + " does not link: " + InfoLog(_program, true));
    Destroy();
    return false;
}

void ShaderProgram::Destroy() {
    // With no program this makes no GL call, so destroying an empty object needs no context.
    if (_program == 0) return;
    glDeleteProgram(_program);
    _program = 0;
}

void ShaderProgram::Use() const { glUseProgram(_program); }

// Locations hold only for the current link, so callers must ask again after another Build.
int ShaderProgram::Uniform(const char* name) const { return glGetUniformLocation(_program, name); }

} // namespace Engine
