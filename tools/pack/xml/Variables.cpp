#include "tools/pack/xml/Variables.h"

#include "platform/runtime/Error.h"
#include "tools/pack/Words.h"

#include <algorithm>
#include <cmath>

namespace orvex::pack {
namespace {

bool IsNameCharacter(char character)
{
    return std::isalnum(static_cast<unsigned char>(character)) || character == '_';
}

template <class Predicate>
std::string_view TakeWhile(std::string_view& text, Predicate predicate)
{
    const std::string_view taken(text.begin(), std::ranges::find_if_not(text, predicate));
    text.remove_prefix(taken.size());
    return taken;
}

/// Sums and products of numbers and variables, with brackets.
class Calculator {
public:
    Calculator(std::string_view expression, const Variables& variables)
        : m_expression(expression), m_rest(expression), m_variables(variables)
    {}

    double Result()
    {
        const double result = Sum();
        if (!Trimmed(m_rest).empty() || !std::isfinite(result))
            Refuse();
        return result;
    }

private:
    double Sum()
    {
        double sum = Product();
        while (const char sign = Accept("+-"))
            sum += sign == '+' ? Product() : -Product();
        return sum;
    }

    double Product()
    {
        double product = Factor();
        while (const char sign = Accept("*/%")) {
            const double factor = Factor();
            product = sign == '*' ? product * factor : sign == '/' ? product / factor : std::fmod(product, factor);
        }
        return product;
    }

    double Factor()
    {
        if (Accept("-"))
            return -Factor();
        if (Accept("(")) {
            const double sum = Sum();
            if (!Accept(")"))
                Refuse();
            return sum;
        }
        const auto word = TakeWhile(m_rest, [](char each) { return IsNameCharacter(each) || each == '.'; });
        const auto number = ToNumber<double>(m_variables.Find(word) ? m_variables.Get(word) : word);
        if (!number)
            Refuse();
        return *number;
    }

    char Accept(std::string_view signs)
    {
        m_rest = Trimmed(m_rest);
        if (m_rest.empty() || signs.find(m_rest.front()) == std::string_view::npos)
            return 0;
        const char sign = m_rest.front();
        m_rest.remove_prefix(1);
        return sign;
    }

    [[noreturn]] void Refuse() const { Fail("cannot compute '" + std::string(m_expression) + "'"); }

    std::string_view m_expression;
    std::string_view m_rest;
    const Variables& m_variables;
};

} // namespace

const std::string* Variables::Find(std::string_view name) const
{
    const auto found = m_values.find(name);
    return found != m_values.end() ? &found->second : m_outer ? m_outer->Find(name) : nullptr;
}

const std::string& Variables::Get(std::string_view name) const
{
    const std::string* value = Find(name);
    if (!value)
        Fail("unknown variable '$" + std::string(name) + "'");
    return *value;
}

std::string Variables::Substitute(std::string_view text) const
{
    std::string result;
    while (true) {
        result += TakeWhile(text, [](char each) { return each != '$'; });
        if (text.empty())
            return result;
        text.remove_prefix(1);

        if (text.starts_with('$')) {
            result += '$';
            text.remove_prefix(1);
        } else if (const size_t end = text.find('}'); text.starts_with('{') && end != std::string_view::npos) {
            result += Evaluate(text.substr(1, end - 1));
            text.remove_prefix(end + 1);
        } else {
            result += Get(TakeWhile(text, IsNameCharacter));
        }
    }
}

std::string Variables::Evaluate(std::string_view expression) const
{
    if (const size_t colon = expression.find(':'); colon != std::string_view::npos) {
        const auto width = ToNumber<uint8_t>(expression.substr(colon + 1));
        if (!width)
            Fail("expected a width after the colon in '" + std::string(expression) + "'");
        return PadWithZeros(Evaluate(expression.substr(0, colon)), *width);
    }
    if (std::ranges::all_of(expression, IsNameCharacter))
        return Get(expression);
    return NumberText(Calculator(expression, *this).Result());
}

bool Holds(std::string_view condition)
{
    for (const std::string_view sign : {"==", "!="}) {
        if (const size_t at = condition.find(sign); at != std::string_view::npos)
            return (Trimmed(condition.substr(0, at)) == Trimmed(condition.substr(at + 2))) == (sign == "==");
    }
    condition = Trimmed(condition);
    return !condition.empty() && condition != "false" && condition != "0";
}

} // namespace orvex::pack
