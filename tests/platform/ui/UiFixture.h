#pragma once

#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "support/Driver.h"

#include <gmock/gmock.h>

namespace orvex {

/// An overlay canvas to build on in code.
class UiFixture : public testing::Test {
protected:
    UiFixture() { screen->AddComponent<Canvas>(); }

    template <class T>
    Handle<T> Make(Handle<Node> parent, Vector2 size = {}, Vector2 at = {})
    {
        const Handle<Node> node = Node::Create(ClassName(typeid(T)), parent);
        node->sizeDelta(size);
        node->anchoredPosition(at);
        return node->AddComponent<T>();
    }

    /// The same on an image, so that the pointer finds it.
    template <class T>
    Handle<T> MakeSolid(Handle<Node> parent, Vector2 size = {100, 100}, Vector2 at = {})
    {
        return Make<Image>(parent, size, at)->node()->template AddComponent<T>();
    }

    Handle<Label> MakeLabel(Handle<Node> parent, std::string text, Vector2 size = {})
    {
        const Handle<Label> label = Make<Label>(parent, size);
        label->text(std::move(text));
        return label;
    }

    /// A listener that writes `what` into `heard`.
    template <class... Args>
    Callback<void(Args...)> Note(std::string what)
    {
        return {Forever,
                [this, what](Args... args) { heard.push_back((what + ... + (" " + testing::PrintToString(args)))); }};
    }

    std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

    World world;
    Driver player{world};
    Handle<Node> screen = Node::Create("Screen");
    std::vector<std::string> heard;
};

} // namespace orvex
