#pragma once

#include "platform/scene/Component.h"

#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace orvex {

/// What one question says of each class, by the record of the class: an open table that doubles as it fills, looked up
/// by a mask rather than a division, as a map would. Two records of one class, as two libraries may each hold one, are
/// each asked once.
template <class Answer>
class ClassAnswers {
public:
    /// The answer for `type`, from `ask()` where there is none yet.
    template <class Ask>
    Answer Find(const std::type_info& type, Ask ask)
    {
        if (m_classes.empty()) {
            m_classes.resize(64);
            m_answers.resize(64);
        }
        const size_t mask = m_classes.size() - 1;
        for (size_t slot = Hash(type) & mask;; slot = (slot + 1) & mask) {
            if (m_classes[slot] == &type)
                return m_answers[slot];
            if (!m_classes[slot]) {
                const Answer answer = ask();
                m_classes[slot] = &type;
                m_answers[slot] = answer;
                if (2 * ++m_count > m_classes.size())
                    Grow();
                return answer;
            }
        }
    }

private:
    static size_t Hash(const std::type_info& type) { return reinterpret_cast<uintptr_t>(&type) >> 4; }

    void Grow()
    {
        std::vector<const std::type_info*> classes(2 * m_classes.size());
        std::vector<Answer> answers(classes.size());
        const size_t mask = classes.size() - 1;
        for (size_t i = 0; i < m_classes.size(); ++i) {
            if (!m_classes[i])
                continue;
            size_t slot = Hash(*m_classes[i]) & mask;
            while (classes[slot])
                slot = (slot + 1) & mask;
            classes[slot] = m_classes[i];
            answers[slot] = m_answers[i];
        }
        m_classes = std::move(classes);
        m_answers = std::move(answers);
    }

    std::vector<const std::type_info*> m_classes;
    std::vector<Answer> m_answers;
    size_t m_count = 0;
};

/// Whether the component is of class `T` or derives from it, as `dynamic_cast` says, asked once for each class of
/// component. A layout pass, the canvas lookups and a node's `GetComponent` ask this of every component that they pass,
/// many times a frame, where a cast would walk the bases of the component's class and compare their names.
template <class T>
bool IsOfClass(const Component& component)
{
    static_assert(std::is_base_of_v<Component, T>, "a class of component, which a static cast reaches");
    thread_local ClassAnswers<bool> answers;
    return answers.Find(typeid(component), [&] { return dynamic_cast<const T*>(&component) != nullptr; });
}

/// `dynamic_cast<T*>(&component)`, through `IsOfClass`.
template <class T>
T* CastComponent(Component& component)
{
    return IsOfClass<std::remove_const_t<T>>(component) ? static_cast<T*>(&component) : nullptr;
}

template <class T>
const T* CastComponent(const Component& component)
{
    return IsOfClass<std::remove_const_t<T>>(component) ? static_cast<const T*>(&component) : nullptr;
}

} // namespace orvex
