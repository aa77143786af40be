#pragma once

#include "platform/render/Texture.h"
#include "platform/render/gl/Context.h"

#include <GLES3/gl3.h>

#include <utility>

namespace orvex::gl {

/// Owns the name of a GL object, which is made on first use.
template <auto Generate, auto Delete>
class Name {
public:
    Name() = default;
    Name(Name&& other) noexcept : m_id(std::exchange(other.m_id, 0)) {}
    Name& operator=(Name&& other) noexcept
    {
        std::swap(m_id, other.m_id);
        return *this;
    }
    ~Name()
    {
        if (m_id != 0 && Context::isRunning())
            Delete(1, &m_id);
    }

    GLuint id() const
    {
        if (m_id == 0)
            Generate(1, &m_id);
        return m_id;
    }

private:
    mutable GLuint m_id = 0;
};

using BufferName = Name<glGenBuffers, glDeleteBuffers>;
using TextureName = Name<glGenTextures, glDeleteTextures>;
using FramebufferName = Name<glGenFramebuffers, glDeleteFramebuffers>;
using RenderbufferName = Name<glGenRenderbuffers, glDeleteRenderbuffers>;

/// Whole pixels from the bottom left.
struct Area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    static Area Nearest(Rect rect);
    Rect rect() const;
    friend bool operator==(const Area&, const Area&) = default;
};

/// A picture to draw into, with premultiplied alpha. Only one without multisampling can be read or used as a texture.
class Target {
public:
    struct Format {
        int width = 0;
        int height = 0;
        bool hasDepth = false;
        bool isMultisampled = false;

        friend bool operator==(const Format&, const Format&) = default;
    };

    static Target& Of(const RenderTexture& texture);

    /// Makes the buffers anew, transparent, when the format differs from what they have.
    Target& Prepare(Format format);

    const Format& format() const { return m_format; }
    Area area() const { return {0, 0, m_format.width, m_format.height}; }
    GLuint colorTexture() const { return m_color.id(); }
    GLuint depthTexture() const { return m_depth.id(); }

    /// Directs drawing and clearing to an area.
    void Bind(Area area) const;
    void Bind() const { Bind(area()); }
    /// The same for the whole picture without its depth buffer, which may then be read.
    void BindColorOnly() const;
    /// Copies to a target of the same size that is not multisampled.
    void CopyTo(const Target& other, GLbitfield buffers = GL_COLOR_BUFFER_BIT) const;
    void CopyToWindow() const;
    /// RGBA rows from the bottom.
    void Read(std::span<uint8_t> pixels) const;

private:
    void Attach(GLenum attachment, GLenum storage, const TextureName& texture, const RenderbufferName& samples) const;
    void Blit(GLuint destination, GLbitfield buffers) const;

    Format m_format;
    FramebufferName m_framebuffer;
    FramebufferName m_colorOnlyFramebuffer;
    TextureName m_color;
    TextureName m_depth;
    RenderbufferName m_colorSamples;
    RenderbufferName m_depthSamples;
};

/// Binds a texture, uploading it if it has changed.
void BindTexture(const Texture& texture);
bool IsPremultiplied(const Texture& texture);

/// These wipe the bound area.
void ClearColor(Color color);
void ClearDepth();

} // namespace orvex::gl
