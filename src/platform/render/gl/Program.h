#pragma once

#include "platform/runtime/Math.h"

#include <GLES3/gl3.h>

#include <string>
#include <string_view>
#include <unordered_map>

namespace orvex::gl {

/// A linked pair of shaders, which lasts as long as the context.
class Program {
public:
    /// `defines` is put before both sources. Raises an error with the compiler's message.
    Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines = {});

    Program& Use();

    /// `name` must be a literal. A uniform that this program does not have is skipped.
    Program& Set(const char* name, int value);
    Program& Set(const char* name, float value);
    Program& Set(const char* name, Vector2 value);
    Program& Set(const char* name, Vector3 value);
    Program& Set(const char* name, Vector4 value);
    Program& Set(const char* name, Color value) { return Set(name, value.ToVector()); }
    Program& Set(const char* name, const Matrix4x4& value);

private:
    GLint Locate(const char* name);

    GLuint m_id = 0;
    std::unordered_map<const char*, GLint> m_locations;
};

} // namespace orvex::gl
