/*
 * Keeps textures and render targets on the GPU in step with the objects they stand for.
 * BindTexture uploads pixels on demand or, for a render texture, goes through Target::Of to the
 * colour texture that was drawn into. A Target gets its buffers in Prepare, and the bind, copy and
 * read methods then point GL at them. All of this works on global GL state: the BindFramebuffer
 * helper sets viewport and scissor together and leaves the scissor test on, which the two clear
 * functions rely on.
 */
#include "platform/render/gl/Objects.h"

#include "platform/runtime/Error.h"

namespace orvex::gl {
namespace {

/// Every OpenGL ES 3 device offers this many.
constexpr GLsizei SampleCount = 4;

void SetSampling(TextureFilter filter, TextureWrap wrap)
{
    // Magnifying has no mipmap modes, so Mipmapped becomes linear there. The minifying filter must
    // be set too, because GL's default expects mipmaps and leaves a texture without them
    // incomplete.
    const GLint magnify = filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
    const GLint minify = filter == TextureFilter::Mipmapped ? GL_LINEAR_MIPMAP_NEAREST : magnify;
    const GLint edge = wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, edge);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, edge);
}

void Upload(const Texture& texture, const TextureName& name)
{
    const bool isAlpha = texture.format() == PixelFormat::Alpha;
    glBindTexture(GL_TEXTURE_2D, name.id());
    // glTexImage2D gets a bare pointer and cannot tell how long the data is. The product is taken
    // in 64 bits because 40000 x 40000 x 4 is 6.4 billion, more than an int holds.
    if (int64_t(texture.pixels().size()) < int64_t(texture.width()) * texture.height() * (isAlpha ? 1 : 4))
        Fail("The texture \"" + texture.name() + "\" has fewer pixels than its size says");
    glTexImage2D(GL_TEXTURE_2D, 0, isAlpha ? GL_R8 : GL_RGBA8, texture.width(), texture.height(), 0,
                 isAlpha ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, texture.pixels().data());
    SetSampling(texture.filter(), texture.wrap());
    if (texture.filter() == TextureFilter::Mipmapped)
        glGenerateMipmap(GL_TEXTURE_2D);
    // The single channel is read back as (1, 1, 1, red), so shaders treat it like any other
    // texture and the tint alone gives the colour.
    if (isAlpha) {
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    }
}

void BindFramebuffer(GLuint framebuffer, Area area)
{
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // Drawing is mapped by the viewport, but glClear ignores that and obeys only the scissor, so
    // both are set.
    glViewport(area.x, area.y, area.width, area.height);
    glScissor(area.x, area.y, area.width, area.height);
    glEnable(GL_SCISSOR_TEST);
}

} // namespace

Area Area::Nearest(Rect rect)
{
    // Rounds the edges, not the size, so that neighbours still meet. From 0.4 to 10.8 gives x = 0
    // and width 11, and a rect that starts at 10.8 begins at 11.
    const int x = Math::RoundToInt(rect.x);
    const int y = Math::RoundToInt(rect.y);
    return {x, y, Math::Max(Math::RoundToInt(rect.xMax()) - x, 0), Math::Max(Math::RoundToInt(rect.yMax()) - y, 0)};
}

Rect Area::rect() const
{
    return {float(x), float(y), float(width), float(height)};
}

Target& Target::Of(const RenderTexture& texture)
{
    return texture.gpuCopy().Get<Target>([&](Target& target) {
        target.Prepare({Math::Max(texture.width(), 1), Math::Max(texture.height(), 1), true});
    });
}

Target& Target::Prepare(Format format)
{
    if (format == m_format)
        return *this;

    // A texture is prepared when it is first drawn, which may be in the middle of another target's picture.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    // Storage made by glTexStorage2D cannot be resized, so a new format needs new names. `retired`
    // holds the old ones and deletes them when this method returns.
    Target retired = std::exchange(*this, Target());
    // id() makes a name when there is none, so it is never 0 and the window's framebuffer never
    // matches. If an old framebuffer was bound, the new one stays bound in its place, as the old
    // name is about to go.
    const bool wasBound = static_cast<GLuint>(previous) == retired.m_framebuffer.id() ||
                          static_cast<GLuint>(previous) == retired.m_colorOnlyFramebuffer.id();
    m_format = format;

    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer.id());
    Attach(GL_COLOR_ATTACHMENT0, GL_RGBA8, m_color, m_colorSamples);
    if (format.hasDepth)
        Attach(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, m_depth, m_depthSamples);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Fail("The graphics device cannot draw into " + std::to_string(format.width) + " x " +
             std::to_string(format.height) + " pixels");

    // The scissor still belongs to whatever was bound before and would leave part of the new
    // picture uncleared.
    glDisable(GL_SCISSOR_TEST);
    ClearColor(Color::clear);
    glEnable(GL_SCISSOR_TEST);
    if (!wasBound)
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    return *this;
}

void Target::Attach(GLenum attachment, GLenum storage, const TextureName& texture,
                    const RenderbufferName& samples) const
{
    // Renderbuffers cannot be sampled by a shader, so a multisampled picture has to be resolved
    // with CopyTo first.
    if (m_format.isMultisampled) {
        glBindRenderbuffer(GL_RENDERBUFFER, samples.id());
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, SampleCount, storage, m_format.width, m_format.height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, samples.id());
        return;
    }
    glBindTexture(GL_TEXTURE_2D, texture.id());
    glTexStorage2D(GL_TEXTURE_2D, 1, storage, m_format.width, m_format.height);
    // OpenGL ES 3 does not filter plain depth textures linearly.
    SetSampling(attachment == GL_DEPTH_ATTACHMENT ? TextureFilter::Nearest : TextureFilter::Linear, TextureWrap::Clamp);
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture.id(), 0);
}

void Target::Bind(Area area) const
{
    BindFramebuffer(m_framebuffer.id(), area);
}

void Target::BindColorOnly() const
{
    // This framebuffer never gets a depth attachment, so a shader may sample the depth texture
    // while the colour is drawn.
    BindFramebuffer(m_colorOnlyFramebuffer.id(), area());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_color.id(), 0);
}

void Target::CopyTo(const Target& other, GLbitfield buffers) const
{
    Blit(other.m_framebuffer.id(), buffers);
}

void Target::CopyToWindow() const
{
    Blit(0, GL_COLOR_BUFFER_BIT);
}

void Target::Blit(GLuint destination, GLbitfield buffers) const
{
    // Binding the destination sets both the draw and the read framebuffer, so the source must be
    // bound for reading afterwards. The destination stays bound for drawing when this returns.
    BindFramebuffer(destination, area());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer.id());
    glBlitFramebuffer(0, 0, m_format.width, m_format.height, 0, 0, m_format.width, m_format.height, buffers,
                      GL_NEAREST);
}

void Target::Read(std::span<uint8_t> pixels) const
{
    // Only the read binding changes. `pixels` needs width x height x 4 bytes, which is 16384 for
    // 64 x 64.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer.id());
    glReadPixels(0, 0, m_format.width, m_format.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
}

void BindTexture(const Texture& texture)
{
    if (const auto* drawnInto = dynamic_cast<const RenderTexture*>(&texture)) {
        // Target::Of may bind textures of its own while it prepares the target, but it runs before
        // this bind takes effect.
        glBindTexture(GL_TEXTURE_2D, Target::Of(*drawnInto).colorTexture());
        return;
    }
    const auto& name = texture.gpuCopy().Get<TextureName>([&](const TextureName& stale) { Upload(texture, stale); });
    glBindTexture(GL_TEXTURE_2D, name.id());
}

bool IsPremultiplied(const Texture& texture)
{
    return dynamic_cast<const RenderTexture*>(&texture) != nullptr;
}

void ClearColor(Color color)
{
    // The target holds premultiplied colours, so (1, 0.5, 0) at alpha 0.5 is stored as (0.5, 0.25,
    // 0, 0.5).
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void ClearDepth()
{
    // glClear skips the depth buffer while depth writes are off, as they are after a blended
    // surface.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

} // namespace orvex::gl
