#pragma once
// A linked vertex and fragment shader pair; compile and link faults go to the log with the
// shader's name and the driver's message.
namespace Engine {

class ShaderProgram {
public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    bool Build(const char* name, const char* vertexSource, const char* fragmentSource);
    void Destroy();
    void Use() const;
    // -1 when the shader has no such uniform (the linker drops unused ones).
    int Uniform(const char* name) const;

private:
    unsigned int _program = 0;
};

} // namespace Engine
