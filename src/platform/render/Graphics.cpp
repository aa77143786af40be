/*
 * Draws frames or single cameras through the compositor and turns the result into textures or PNG
 * files. Captures pass through `Fetch`, which converts the pixels of a target from premultiplied
 * to straight alpha.
 */
#include "platform/render/Graphics.h"

#include "platform/io/File.h"
#include "platform/render/gl/Compositor.h"

namespace orvex {
namespace {

/// The picture of a target, with straight alpha as textures have it.
Ref<Texture> Fetch(const gl::Target& target)
{
    const auto picture = MakeRef<Texture>(target.format().width, target.format().height);
    const std::span<uint8_t> bytes = picture->EditPixels();
    target.Read(bytes);
    for (size_t pixel = 0; pixel < bytes.size(); pixel += 4) {
        const int alpha = bytes[pixel + 3];
        // Alpha 0 would divide by zero, and 255 would change nothing.
        if (alpha == 0 || alpha == 255)
            continue;
        // A channel of 64 at alpha 128 becomes 64 * 255 / 128 = 127. The cap keeps a channel above
        // its alpha from wrapping round in a byte.
        for (uint8_t& channel : bytes.subspan(pixel, 3))
            channel = static_cast<uint8_t>(Math::Min(channel * 255 / alpha, 255));
    }
    return picture;
}

} // namespace

Event<std::vector<CanvasDraw>&> Graphics::onCollectCanvases;

void Graphics::DrawFrame()
{
    gl::Compositor::instance().DrawFrame(gl::Compositor::ShouldMultisample(false));
    glFinish();
}

Ref<Texture> Graphics::CaptureScreen()
{
    return Fetch(gl::Compositor::instance().DrawFrame(gl::Compositor::ShouldMultisample(true)));
}

void Graphics::SaveScreenshot(const std::string& path)
{
    const Bytes file = CaptureScreen()->EncodePng();
    // A bare file name has no parent folder to create.
    if (const std::string folder = Path::Parent(path); !folder.empty())
        Directory::Create(folder);
    File::WriteAllBytes(path, file);
}

// The camera must have a target texture, since it is dereferenced for reading back.
Ref<Texture> Graphics::Capture(Camera& camera)
{
    gl::Compositor::instance().DrawOnRequest(camera, nullptr, gl::Compositor::ShouldMultisample(true));
    return ReadBack(*camera.targetTexture());
}

Ref<Texture> Graphics::ReadBack(const RenderTexture& texture)
{
    // Reading may be the first thing that needs a graphics context.
    gl::Context::Ensure();
    return Fetch(gl::Target::Of(texture));
}

DrawStatistics Graphics::statistics()
{
    return gl::Statistics();
}

} // namespace orvex
