/*
 * Turns picture recipes into sprites. Make just gathers recipes in the book; Finish, which has to
 * come after it, gives the pack a job for each one that paints the picture and wraps it in a
 * texture.
 */
#include "platform/render/Sprite.h"
#include "tools/pack/Maker.h"
#include "tools/pack/pictures/Picture.h"

#include <cstring>

namespace orvex::pack {
namespace {

constexpr float PixelsPerUnit = 100;

Ref<Asset> SpriteOf(const Picture& picture)
{
    const std::vector<Color32> pixels = picture.Paint().ToPixels();
    const auto texture = MakeRef<Texture>(picture.width, picture.height);
    const size_t width = size_t(picture.width);
    const size_t height = size_t(picture.height);
    // A texture's rows run upwards.
    for (size_t row = 0; row < height; ++row) {
        // The texture is indexed in bytes and `pixels` in whole pixels. With a height of 4,
        // texture row 0 takes painted row 3.
        std::memcpy(&texture->EditPixels()[row * width * sizeof(Color32)], &pixels[(height - 1 - row) * width],
                    width * sizeof(Color32));
    }
    if (picture.isTiled)
        texture->wrap(TextureWrap::Repeat);

    const Picture::Edges& slice = picture.slice;
    return MakeRef<Sprite>(texture, Rect(0, 0, float(width), float(height)), Vector2(0.5f, 0.5f), PixelsPerUnit,
                           Vector4(slice.left, slice.bottom, slice.right, slice.top));
}

class PictureMaker final : public Maker {
    void Make(Pack&, const Source& source) override { m_book.Read(source); }

    void Finish(Pack& pack) override
    {
        m_book.ForEach(pack, ".png", [&](const std::string& path, const Recipe& recipe) {
            // Picture::From runs here, as the capture is made, so a faulty recipe is refused
            // before any painting. The job owns its picture and does not refer to the recipe.
            pack.AddCostly(
                path, recipe.ToString(), [picture = Picture::From(recipe)] { return SpriteOf(picture); }, recipe.place);
        });
    }

    RecipeBook m_book;
};

} // namespace

REGISTER_MAKER(PictureMaker, "pictures", ".yaml");

} // namespace orvex::pack
