#include "foundation/ExtensionMethods.h"

#include "assets/AssetManager.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Text.h"
#include "platform/scene/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RecyclingList.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"

namespace orvex {

namespace {

/// A shader that is not built in has nothing to be bound to, and stays.
void Rebind(const Ref<Material>& material)
{
    if (!material || !material->shader())
        return;
    if (const auto builtIn = Shader::Find(material->shader()->name()))
        material->shader(builtIn);
}

} // namespace

inline namespace ExtensionMethods {

bool SetTextEx(const Handle<Label>& txt, std::string_view szString)
{
    if (!txt)
        return false;
    txt->text(std::string(szString));
    return true;
}

bool SetNameTextEx(const Handle<Label>& txt, std::string_view szString)
{
    if (!txt)
        return false;
    txt->nameText(std::string(szString));
    return true;
}

bool SetActiveEx(const Handle<Node>& obj, bool bActive)
{
    if (!obj)
        return false;
    obj->SetActive(bActive);
    return true;
}

Handle<Node> ShowCopyInPlace(const Handle<Node>& effect)
{
    const Handle<Node> copy = Instantiate(effect, effect->parent());
    copy->SetSiblingIndex(effect->siblingIndex() + 1);
    copy->SetActive(true);
    return copy;
}

bool SetActiveEx(const Handle<Component>& component, bool bActive)
{
    return component && SetActiveEx(component->node(), bActive);
}

bool ResetValueEx(const Handle<Slider>& sld, float fValue, float fMinValue, float fMaxValue, bool bWholeNumbers)
{
    if (!sld)
        return false;
    sld->minValue(fMinValue);
    sld->maxValue(fMaxValue);
    sld->wholeNumbers(bWholeNumbers);
    sld->value(fValue);
    return true;
}

bool SetValueEx(const Handle<Slider>& sld, float fValue)
{
    if (!sld)
        return false;
    sld->value(fValue);
    return true;
}

bool SetSprite(const Handle<Image>& img, std::string_view szSprite)
{
    if (!img)
        return false;
    const Ref<Sprite> sprite = LoadSprite(szSprite);
    return (sprite || szSprite.empty()) && SetSprite(img, sprite);
}

bool SetSprite(const Handle<Image>& img, const Ref<Sprite>& spr)
{
    if (!img)
        return false;
    img->sprite(spr);
    return bool(spr);
}

Ref<Sprite> LoadSprite(std::string_view path)
{
    return AssetManager::LoadAsset<Sprite>(path);
}

void SetSize(const Handle<Node>& self, Vector2 size, bool movePosition)
{
    const Vector2 delta = size - self->size();
    const Vector2 lowShare = Vector2::Scale(delta, self->pivot());
    const Vector2 highShare = movePosition ? delta - lowShare : Vector2::zero;
    self->SetOffsets(self->offsetMin() - lowShare, self->offsetMax() + highShare);
}

void SetWidth(const Handle<Node>& self, float size)
{
    SetSize(self, {size, self->size().y}, false);
}

void SetHeight(const Handle<Node>& self, float size)
{
    SetSize(self, {self->size().x, size}, false);
}

void SetLayer(const Handle<Node>& trans, int layer)
{
    trans->SetLayerInChildren(layer);
}

void ReapplyShader(const Handle<Node>& trans)
{
    for (const auto& renderer : trans->GetComponentsInChildren<Renderer>()) {
        for (const auto& material : renderer->sharedMaterials())
            Rebind(material);
    }
    for (const auto& image : trans->GetComponentsInChildren<Image>())
        Rebind(image->material());
}

List<Ref<Material>> ChangeMaterials(const Handle<Node>& trans, const Ref<Material>& changeMaterial)
{
    List<Ref<Material>> copies;
    for (const auto& renderer : trans->GetComponentsInChildren<Renderer>()) {
        List<Ref<Material>> slots = renderer->sharedMaterials();
        for (Ref<Material>& slot : slots) {
            if (slot && slot->shader())
                slot = copies.Add(changeMaterial->Clone());
        }
        renderer->sharedMaterials(slots);
    }
    for (const auto& image : trans->GetComponentsInChildren<Image>())
        image->material(copies.Add(changeMaterial->Clone()));
    return copies;
}

float GetNormalizedPositionByIndex(const Handle<ScrollView>& scrollRect, int pos, float cellSize, float cellSpacing)
{
    const int axis = scrollRect->horizontal() ? 0 : 1;
    const float viewLength = scrollRect->viewport()->size()[axis];
    const float range = scrollRect->content()->size()[axis] - viewLength;
    if (range == 0)
        return 0;

    // A recycling list knows where each of its lines lies, whatever their lengths.
    if (const auto list = scrollRect->GetComponent<RecyclingListBase>()) {
        const auto line = list->LineOf(pos);
        return line ? Math::Clamp01((line->first - (viewLength - line->second) / 2) / range) : 0;
    }

    float step = cellSize + cellSpacing;
    float place = float(pos);
    if (const auto grid = scrollRect->content()->GetComponent<GridLayout>()) {
        // Mended: centred on the view, an item on a tall screen's pages of buttons, or on the pages of a single row
        // such as the hub's, left the view across two pages, a column cut at each edge; the item's page is brought in
        // sight whole.
        if (axis == 0 && grid->pagesInUse() > 1)
            return Math::Clamp01(static_cast<float>(grid->PageOf(pos)) * grid->pageWidth() / range);
        if (grid->linesInUse()[1 - axis] > 1) {
            // Lines side by side across the scroll, as a row of buttons on a tall screen: the item's own line and
            // place in it tell how far along it lies.
            step = (grid->cellSize() + grid->gap())[axis];
            place = grid->PlaceOf(pos)[axis];
        } else if (grid->linesInUse()[axis] > 1) {
            // Mended: a laid-out grid of one line along the scroll, as a short phone's mission map's stages one under
            // another, stepped by its cells' width across it and so put its first stage above a view lower than that
            // width, out of sight; its cells follow each other along the scroll.
            step = (grid->cellSize() + grid->gap())[axis];
        } else {
            // A grid steps along its start axis: a list that scrolls to an item lays its one line out along the
            // scroll.
            step = (grid->cellSize() + grid->gap())[grid->startAxis() == GridAxis::Vertical ? 1 : 0];
        }
    }
    return Math::Clamp01((place * step - (viewLength - step) / 2) / range);
}

Routine CoInitScrollRect(Handle<ScrollView> scrollRect, int index, float scrollTime)
{
    co_await EndOfFrame();

    const Vector2 startPos = scrollRect->normalizedPosition();
    const float share = GetNormalizedPositionByIndex(scrollRect, index, 0, 0);
    const Vector2 endPos = scrollRect->vertical() ? Vector2(startPos.x, 1 - share) : Vector2(share, startPos.y);
    // By the frames' unscaled clock: the real time, read in the middle of a frame, put the list where that frame's work
    // had let it get to, so a tap played again on the same frame met another row.
    const float endTime = Time::unscaledTime() + scrollTime;

    const bool hasFarToGo = startPos.sqrMagnitude() != endPos.sqrMagnitude();
    while (hasFarToGo && Time::unscaledTime() < endTime) {
        const float rate = 1 - (endTime - Time::unscaledTime()) / scrollTime;
        scrollRect->normalizedPosition(Vector2::Lerp(startPos, endPos, rate));
        co_await NextFrame();
    }
    scrollRect->normalizedPosition(endPos);
}

} // namespace ExtensionMethods

std::string DecimalExtension::FormatCurrency(double amount, std::string_view currencyCode)
{
    return Text::FormatCurrency(amount, currencyCode).value_or(Format("{0} {1:F2}", currencyCode, amount));
}

} // namespace orvex
