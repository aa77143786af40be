/*
 * Stores pictures as tightly packed bytes, bottom row first, and converts them from and to image
 * files, whose rows run from the top. Single pixels are found through one bounds-checked offset,
 * which both reading and writing use. Whatever changes the pixels, size or sampling also
 * invalidates the GPU copy, so new code that writes to the bytes must do the same.
 */
#include "platform/render/Texture.h"

#include "platform/runtime/Reflect.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <climits>

namespace orvex {
namespace {

constexpr int MaxSide = 16384;
constexpr int RgbaSize = 4;
constexpr int SoftDiscSide = 64;

size_t PixelSize(PixelFormat format)
{
    return format == PixelFormat::Alpha ? 1 : RgbaSize;
}

Ref<Texture> MakeSoftDisc()
{
    const auto disc = MakeRef<Texture>(SoftDiscSide, SoftDiscSide, PixelFormat::Alpha);
    // The centre lies at 31.5, between the two middle pixels, which keeps the disc symmetric.
    // Corners lie beyond distance 1.
    const float radius = (SoftDiscSide - 1) / 2.0f;
    for (int y = 0; y < SoftDiscSide; ++y) {
        for (int x = 0; x < SoftDiscSide; ++x) {
            const float distance = Vector2::Distance({float(x), float(y)}, {radius, radius}) / radius;
            // Opaque out to 0.3 of the radius, then falling smoothly to nothing at the rim.
            disc->SetPixel(x, y, Color::white.WithAlpha(Math::SmoothStep(1, 0, Math::InverseLerp(0.3f, 1, distance))));
        }
    }
    return disc;
}

} // namespace

REFLECT(Texture, Asset)
{
    FIELDS(m_width, m_height, m_format, m_filter, m_wrap, m_pixels);
}

Texture::Texture(int width, int height, PixelFormat format) : m_format(format)
{
    Resize(width, height);
}

const Ref<Texture>& Texture::White()
{
    static const Ref<Texture> white = [] {
        const auto texture = MakeRef<Texture>(1, 1);
        texture->Fill(Color::white);
        return texture;
    }();
    return white;
}

const Ref<Texture>& Texture::SoftDisc()
{
    static const Ref<Texture> disc = MakeSoftDisc();
    return disc;
}

Ref<Texture> Texture::Decode(ByteView file)
{
    int width = 0;
    int height = 0;
    // The decoder takes its length as an int, so a longer file is cut to what fits.
    const int size = static_cast<int>(std::min<size_t>(file.size(), INT_MAX));
    // Only the header is read here, so an oversized picture is refused before memory is spent on
    // its pixels.
    if (!stbi_info_from_memory(file.data(), size, &width, &height, nullptr) || width > MaxSide || height > MaxSide)
        return nullptr;
    // Four channels are asked for whatever the file holds, to match the Rgba layout. The pointer
    // frees the decoder's buffer on every way out.
    const std::unique_ptr<stbi_uc, void (*)(void*)> rows(
        stbi_load_from_memory(file.data(), size, &width, &height, nullptr, RgbaSize), stbi_image_free);
    if (!rows)
        return nullptr;

    const auto texture = MakeRef<Texture>(width, height);
    const size_t rowSize = size_t(width) * RgbaSize;
    // Turns the rows over: in a picture 3 high, row 0 is copied from the file's row 2.
    for (int y = 0; y < height; ++y)
        std::copy_n(rows.get() + (height - 1 - y) * rowSize, rowSize, texture->m_pixels.data() + y * rowSize);
    return texture;
}

Bytes Texture::EncodePng() const
{
    std::vector<Color32> rows;
    rows.reserve(size_t(m_width) * m_height);
    // Starts with the top row, as the file needs. `Read` widens an Alpha picture to white with its
    // coverage as alpha.
    for (int y = m_height - 1; y >= 0; --y) {
        for (int x = 0; x < m_width; ++x)
            rows.push_back(Read(x, y));
    }

    Bytes file;
    // The writer may hand over the file in several pieces, so each is added at the end.
    const auto append = [](void* bytes, void* data, int size) {
        const auto* first = static_cast<const uint8_t*>(data);
        static_cast<Bytes*>(bytes)->insert(static_cast<Bytes*>(bytes)->end(), first, first + size);
    };
    stbi_write_png_to_func(append, &file, m_width, m_height, RgbaSize, rows.data(), m_width * RgbaSize);
    return file;
}

void Texture::filter(TextureFilter value)
{
    m_filter = value;
    m_gpuCopy.Invalidate();
}

void Texture::wrap(TextureWrap value)
{
    m_wrap = value;
    m_gpuCopy.Invalidate();
}

Color Texture::GetPixel(int x, int y) const
{
    // An empty picture has no pixel to clamp to; the check in `Read` covers that case.
    return Read(Math::Clamp(x, 0, m_width - 1), Math::Clamp(y, 0, m_height - 1));
}

Color32 Texture::Read(int x, int y) const
{
    const auto offset = OffsetOf(x, y);
    if (!offset)
        return {};
    const uint8_t* pixel = &m_pixels[*offset];
    return m_format == PixelFormat::Alpha ? Color32(255, 255, 255, pixel[0])
                                          : Color32(pixel[0], pixel[1], pixel[2], pixel[3]);
}

void Texture::SetPixel(int x, int y, Color color)
{
    const auto offset = OffsetOf(x, y);
    if (!offset)
        return;
    const Color32 bytes = color;
    // An Alpha picture keeps the colour's alpha and drops its red, green and blue.
    if (m_format == PixelFormat::Alpha)
        EditPixels()[*offset] = bytes.a;
    else
        std::memcpy(&EditPixels()[*offset], &bytes, RgbaSize);
}

List<Color> Texture::GetPixels() const
{
    List<Color> colors;
    // Index 5 in a picture 4 wide is pixel (1, 1); `SetPixels` and `Fill` walk in the same order.
    for (int i = 0; i < m_width * m_height; ++i)
        colors.Add(Read(i % m_width, i / m_width));
    return colors;
}

void Texture::SetPixels(const List<Color>& colors)
{
    for (int i = 0; i < m_width * m_height; ++i)
        SetPixel(i % m_width, i / m_width, colors[i]);
}

void Texture::Fill(Color color)
{
    for (int i = 0; i < m_width * m_height; ++i)
        SetPixel(i % m_width, i / m_width, color);
}

std::span<uint8_t> Texture::EditPixels()
{
    // This happens at the call, not when the bytes are written, so take a new span for each round
    // of changes.
    m_gpuCopy.Invalidate();
    return m_pixels;
}

void Texture::Resize(int width, int height)
{
    // Checked before any member changes. A side of 0 is allowed and leaves no pixels.
    if (width < 0 || height < 0 || width > MaxSide || height > MaxSide)
        Fail("A texture cannot be " + std::to_string(width) + " x " + std::to_string(height) + " pixels");
    m_width = width;
    m_height = height;
    m_pixels.assign(size_t(width) * height * PixelSize(m_format), 0);
    m_gpuCopy.Invalidate();
}

std::optional<size_t> Texture::OffsetOf(int x, int y) const
{
    const size_t offset = (size_t(y) * m_width + x) * PixelSize(m_format);
    // The size check is needed beside the bounds, since a render texture has a width and height
    // but no bytes. An offset wrapped by a negative coordinate is discarded here too.
    if (x < 0 || y < 0 || x >= m_width || y >= m_height || offset + PixelSize(m_format) > m_pixels.size())
        return std::nullopt;
    return offset;
}

REFLECT(RenderTexture, Texture) {}

RenderTexture::RenderTexture(int width, int height)
{
    // Sets the sides without `Resize`, so that no memory is taken for pixels that live on the
    // graphics device.
    m_width = width;
    m_height = height;
}

} // namespace orvex
