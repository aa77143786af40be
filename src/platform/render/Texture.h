#pragma once

#include "platform/render/GpuCopy.h"
#include "platform/runtime/Bytes.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/List.h"
#include "platform/runtime/Math.h"
#include "platform/scene/Asset.h"

namespace orvex {

/// Rgba has four bytes a pixel, not premultiplied. Alpha has one, the coverage of white.
ENUM(PixelFormat, Rgba, Alpha);
/// Mipmapped is for pictures that are seen much smaller than they are.
ENUM(TextureFilter, Linear, Nearest, Mipmapped);
ENUM(TextureWrap, Clamp, Repeat);

/// A picture in memory. Pixel (0, 0) and texture coordinate (0, 0) are the bottom left corner. Changes reach the
/// graphics device when the texture is next drawn.
class Texture : public Asset {
public:
    static void Describe(Type<Texture>& type);

    Texture() = default;
    /// A wholly transparent picture.
    Texture(int width, int height, PixelFormat format = PixelFormat::Rgba);

    /// One white pixel.
    static const Ref<Texture>& White();
    /// A white disc that fades towards its rim, for sparks and blob shadows.
    static const Ref<Texture>& SoftDisc();
    /// Reads a PNG or JPEG file. Gives nothing for a damaged one.
    static Ref<Texture> Decode(ByteView file);
    Bytes EncodePng() const;

    int width() const { return m_width; }
    int height() const { return m_height; }
    PixelFormat format() const { return m_format; }
    TextureFilter filter() const { return m_filter; }
    void filter(TextureFilter value);
    TextureWrap wrap() const { return m_wrap; }
    void wrap(TextureWrap value);

    /// Coordinates outside the picture are clamped when reading and ignored when writing.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    List<Color> GetPixels() const;
    void SetPixels(const List<Color>& colors);
    void Fill(Color color);

    /// The rows from bottom to top, without padding.
    ByteView pixels() const { return m_pixels; }
    std::span<uint8_t> EditPixels();
    /// Changes the size and makes every pixel transparent.
    void Resize(int width, int height);

    GpuCopy& gpuCopy() const { return m_gpuCopy; }

protected:
    int m_width = 0;
    int m_height = 0;

private:
    Color32 Read(int x, int y) const;
    std::optional<size_t> OffsetOf(int x, int y) const;

    PixelFormat m_format = PixelFormat::Rgba;
    TextureFilter m_filter = TextureFilter::Linear;
    TextureWrap m_wrap = TextureWrap::Clamp;
    Bytes m_pixels;
    mutable GpuCopy m_gpuCopy;
};

/// A picture that a camera draws into. Its pixels stay on the graphics device; `Graphics::ReadBack` fetches them.
class RenderTexture final : public Texture {
public:
    static void Describe(Type<RenderTexture>& type);

    RenderTexture() = default;
    RenderTexture(int width, int height);
};

} // namespace orvex
