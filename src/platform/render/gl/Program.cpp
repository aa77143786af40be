/*
 * Compiles and links a pair of shaders and sets their uniforms by name. The constructor does all
 * the building and fails with GL's log. The Set overloads act on whichever program is current, so
 * Use has to come before them, and each returns the program so that calls can be chained.
 */
#include "platform/render/gl/Program.h"

#include "platform/runtime/Error.h"

namespace orvex::gl {
namespace {

void AttachShader(GLuint program, GLenum kind, std::string_view defines, std::string_view body)
{
    // The version must be the very first line, so `defines` goes after it. Fragment shaders have
    // no default precision for floats, hence the second line.
    const std::string source = "#version 300 es\nprecision highp float;\n" + std::string(defines) + std::string(body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        Fail(std::string("A shader does not compile: ") + log);
    }
    glAttachShader(program, shader);
    // GL only marks an attached shader for deletion and keeps it as long as the program holds it.
    glDeleteShader(shader);
}

} // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines)
    : m_id(glCreateProgram())
{
    AttachShader(m_id, GL_VERTEX_SHADER, defines, vertexSource);
    AttachShader(m_id, GL_FRAGMENT_SHADER, defines, fragmentSource);
    glLinkProgram(m_id);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(m_id, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        char log[2048] = {};
        glGetProgramInfoLog(m_id, sizeof log, nullptr, log);
        Fail(std::string("A shader does not link: ") + log);
    }
}

Program& Program::Use()
{
    glUseProgram(m_id);
    return *this;
}

Program& Program::Set(const char* name, int value)
{
    // This overload also serves samplers, whose value is the number of a texture unit.
    glUniform1i(Locate(name), value);
    return *this;
}

Program& Program::Set(const char* name, float value)
{
    glUniform1f(Locate(name), value);
    return *this;
}

Program& Program::Set(const char* name, Vector2 value)
{
    glUniform2f(Locate(name), value.x, value.y);
    return *this;
}

Program& Program::Set(const char* name, Vector3 value)
{
    glUniform3f(Locate(name), value.x, value.y, value.z);
    return *this;
}

Program& Program::Set(const char* name, Vector4 value)
{
    glUniform4f(Locate(name), value.x, value.y, value.z, value.w);
    return *this;
}

Program& Program::Set(const char* name, const Matrix4x4& value)
{
    // GL_FALSE means that the values are passed column by column, not transposed.
    glUniformMatrix4fv(Locate(name), 1, GL_FALSE, value.data());
    return *this;
}

GLint Program::Locate(const char* name)
{
    // The key is the address of the name, not its text, so a reused buffer would find the location
    // of an earlier name. A missing uniform is remembered as -1, which glUniform calls ignore.
    const auto [entry, isNew] = m_locations.try_emplace(name);
    if (isNew)
        entry->second = glGetUniformLocation(m_id, name);
    return entry->second;
}

} // namespace orvex::gl
