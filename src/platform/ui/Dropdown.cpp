#include "platform/ui/Dropdown.h"

#include "platform/runtime/Reflect.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Toggle.h"

namespace orvex {
namespace {

constexpr int ListSortingOrder = 30000;
/// Larger than any screen.
constexpr float BlockerSize = 100000;
constexpr auto OptionPictureName = "Picture";

} // namespace

REFLECT(Dropdown, Control)
{
    FIELDS(m_options, m_value, m_caption, m_listTemplate, onValueChanged);
}

void Dropdown::options(List<std::string> value)
{
    m_options = std::move(value);
    m_optionPictures = List<Ref<Sprite>>::Filled(m_options.Count());
    m_value = Math::Clamp(m_value, 0, Math::Max(m_options.Count() - 1, 0));
    ShowValue();
}

void Dropdown::AddOption(std::string text)
{
    AddOption(std::move(text), nullptr);
}

void Dropdown::AddOption(std::string text, Ref<Sprite> picture)
{
    PadPictures();
    m_options.Add(std::move(text));
    m_optionPictures.Add(std::move(picture));
    ShowValue();
}

void Dropdown::AddOptions(const List<std::string>& texts)
{
    m_options.AddRange(texts);
    PadPictures();
    ShowValue();
}

void Dropdown::PadPictures()
{
    // Options that a template wrote have none.
    while (m_optionPictures.Count() < m_options.Count())
        m_optionPictures.Add(nullptr);
}

void Dropdown::ClearOptions()
{
    options({});
}

void Dropdown::Set(int value, bool notify)
{
    if (m_options.IsEmpty())
        return;
    value = Math::Clamp(value, 0, m_options.Count() - 1);
    if (std::exchange(m_value, value) == value)
        return;
    ShowValue();
    if (notify)
        onValueChanged.Raise(value);
}

void Dropdown::ShowValue()
{
    if (m_caption)
        m_caption->text(m_options.Get(m_value));
}

void Dropdown::OnEnable()
{
    // A list left from before is not the one that the player asked for now.
    Hide();
    ShowValue();
}

void Dropdown::OnDisable()
{
    Control::OnDisable();
    Hide();
}

bool Dropdown::isOpen() const
{
    return m_openList && m_openList->activeInHierarchy();
}

void Dropdown::OnPointerClick(const PointerEvent&)
{
    if (!isUsable())
        return;
    // A tap that reaches the field went past the list's blocker, so whatever list is held is not in front: it is
    // dropped and a new one opened. Mended fault: a list held in this state made the dropdown never open again.
    Hide();
    Show();
}

void Dropdown::Show()
{
    if (isOpen() || !m_listTemplate || m_options.IsEmpty() || !activeInHierarchy())
        return;
    Hide();

    // A canvas of its own takes the list out of the masks around the dropdown.
    m_openList = Node::Create("Open list", node());
    m_openList->SetAnchors(Vector2::zero, Vector2::one);
    const Handle<Canvas> canvas = m_openList->AddComponent<Canvas>();
    canvas->overrideSorting(true);
    canvas->sortingOrder(ListSortingOrder);

    const Handle<Node> blocker = Node::Create("Blocker", m_openList);
    blocker->size({BlockerSize, BlockerSize});
    blocker->AddComponent<Image>()->color(Color::clear);
    blocker->AddComponent<Button>()->onClick.Add(this, &Dropdown::Hide);

    const Handle<Node> list = Instantiate(m_listTemplate, m_openList);
    FillList(*list);
    PlaceList(*list);
}

void Dropdown::FillList(Node& list)
{
    const Handle<Toggle> pattern = list.GetComponentInChildren<Toggle>(true);
    pattern->SetActive(false);
    for (int index = 0; index < m_options.Count(); ++index) {
        const Handle<Toggle> item = Instantiate(pattern, pattern->node()->parent());
        item->GetComponentInChildren<Label>(true)->text(m_options[index]);
        ShowPicture(*item->node(), m_optionPictures.Get(index));
        item->SetWithoutNotify(index == m_value);
        item->onValueChanged.Add(this, [this, index] {
            Hide();
            value(index);
        });
        item->SetActive(true);
    }
    list.SetActive(true);
}

void Dropdown::ShowPicture(Node& option, const Ref<Sprite>& picture)
{
    const Handle<Node> place = option.Find(OptionPictureName);
    if (!place)
        return;
    place->SetActive(static_cast<bool>(picture));
    if (const Handle<Image> image = place->GetComponent<Image>())
        image->sprite(picture);
}

void Dropdown::PlaceList(Node& list)
{
    Layout::Rebuild(list);
    const Handle<ScrollView> view = list.GetComponentInChildren<ScrollView>();
    if (view) {
        const float unused = Math::Max(view->viewport()->size().y - view->content()->size().y, 0.0f);
        list.sizeDelta(list.sizeDelta() - Vector2(0, unused));
        view->Reveal(*list.GetComponentsInChildren<Toggle>()[m_value]->node());
    }

    // It opens upwards where there is no room below.
    if (Canvas::ScreenRectOf(list).yMin() < 0) {
        list.SetAnchors({list.anchorMin().x, 1}, {list.anchorMax().x, 1});
        list.pivot({list.pivot().x, 0});
        list.anchoredPosition({list.anchoredPosition().x, -list.anchoredPosition().y});
    }
}

void Dropdown::Hide()
{
    if (const Handle<Node> list = std::exchange(m_openList, nullptr)) {
        list->SetActive(false);
        Destroy(list);
    }
}

} // namespace orvex
