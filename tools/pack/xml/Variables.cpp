#include "tools/pack/xml/Variables.h"

#include "platform/runtime/Error.h"
#include "platform/runtime/Text.h"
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

/// Where the bracket at the front of `text` closes.
size_t ClosingBracket(std::string_view text)
{
    int depth = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        depth += text[i] == '(' ? 1 : text[i] == ')' ? -1 : 0;
        if (depth == 0)
            return i;
    }
    Fail("a bracket is not closed in '$" + std::string(text) + "'");
}

/// Sums, products, comparisons and a few functions of numbers and variables, with brackets.
class Calculator {
public:
    Calculator(std::string_view expression, const Variables& variables, bool dividesWhole)
        : m_expression(expression), m_rest(expression), m_variables(variables), m_dividesWhole(dividesWhole)
    {}

    double Result()
    {
        const double result = Comparison().value;
        if (!Trimmed(m_rest).empty() || !std::isfinite(result))
            Refuse();
        return result + 0.0; // Not -0.
    }

private:
    struct Number {
        double value;
        /// Made only of numbers that were written without a point.
        bool isWhole;
    };

    Number Comparison()
    {
        const Number left = Sum();
        const char sign = Accept("<>=!");
        if (!sign)
            return left;

        const bool orEqual = Accept("=");
        const double right = Sum().value;
        if (sign == '=' || sign == '!')
            return Truth((left.value == right) == (sign == '='));
        return Truth(left.value == right ? orEqual : (left.value < right) == (sign == '<'));
    }

    Number Sum()
    {
        Number sum = Product();
        while (const char sign = Accept("+-")) {
            const Number term = Product();
            sum = {sign == '+' ? sum.value + term.value : sum.value - term.value, sum.isWhole && term.isWhole};
        }
        return sum;
    }

    Number Product()
    {
        Number product = Factor();
        while (const char sign = Accept("*/%")) {
            const Number factor = Factor();
            const double left = product.value;
            const double right = factor.value;
            product = {sign == '*'   ? left * right
                       : sign == '/' ? left / right
                                     : std::fmod(left, right),
                       product.isWhole && factor.isWhole};
            if (product.isWhole && m_dividesWhole)
                product.value = std::trunc(product.value);
        }
        return product;
    }

    Number Factor()
    {
        if (Accept("-")) {
            const Number factor = Factor();
            return {-factor.value, factor.isWhole};
        }

        Accept("$"); // Not needed here, but an easy slip.
        const auto word = TakeWhile(m_rest, [](char each) { return IsNameCharacter(each) || each == '.'; });
        if (Accept("("))
            return Call(word, Arguments());

        const std::string_view digits = m_variables.Find(word) ? m_variables.Get(word) : word;
        const auto number = ToNumber<double>(digits);
        if (!number)
            Refuse();
        return {*number, digits.find('.') == std::string_view::npos};
    }

    std::vector<Number> Arguments()
    {
        std::vector<Number> arguments{Comparison()};
        while (Accept(","))
            arguments.push_back(Comparison());
        if (!Accept(")"))
            Refuse();
        return arguments;
    }

    /// Plain brackets are the function without a name.
    Number Call(std::string_view function, const std::vector<Number>& arguments) const
    {
        const auto is = [&](std::string_view name, size_t count) {
            return function == name && arguments.size() == count;
        };
        const Number first = arguments.front();
        if (is("", 1))
            return first;
        if (is("round", 1))
            return {std::round(first.value), true};
        if (is("floor", 1))
            return {std::floor(first.value), true};
        if (is("pow", 2))
            return {std::pow(first.value, arguments[1].value), first.isWhole && arguments[1].isWhole};
        if (is("if", 3))
            return arguments[first.value != 0 ? 1 : 2];
        if (function == "min")
            return std::ranges::min(arguments, {}, &Number::value);
        if (function == "max")
            return std::ranges::max(arguments, {}, &Number::value);
        Refuse();
    }

    static Number Truth(bool holds) { return {holds ? 1.0 : 0.0, true}; }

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
    bool m_dividesWhole;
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
            result += Evaluate(text.substr(1, end - 1), false);
            text.remove_prefix(end + 1);
        } else if (text.starts_with('(')) {
            const size_t closing = ClosingBracket(text);
            result += Evaluate(text.substr(1, closing - 1), true);
            text.remove_prefix(closing + 1);
        } else {
            result += Get(TakeWhile(text, IsNameCharacter));
        }
    }
}

std::string Variables::Evaluate(std::string_view expression, bool dividesWhole) const
{
    if (const size_t colon = expression.find(':'); colon != std::string_view::npos) {
        const auto width = ToNumber<uint8_t>(expression.substr(colon + 1));
        if (!width)
            Fail("expected a width after the colon in '" + std::string(expression) + "'");
        return Text::PadLeft(Evaluate(expression.substr(0, colon), dividesWhole), *width, '0');
    }
    if (std::ranges::all_of(expression, IsNameCharacter) && !ToNumber<double>(expression))
        return Get(expression);
    return NumberText(Calculator(expression, *this, dividesWhole).Result());
}

bool Holds(std::string_view condition)
{
    for (const std::string_view sign : {"==", "!="}) {
        if (const size_t at = condition.find(sign); at != std::string_view::npos)
            return (Trimmed(condition.substr(0, at)) == Trimmed(condition.substr(at + 2))) == (sign == "==");
    }
    if (const size_t at = condition.find("^="); at != std::string_view::npos)
        return Trimmed(condition.substr(0, at)).starts_with(Trimmed(condition.substr(at + 2)));
    condition = Trimmed(condition);
    return !condition.empty() && condition != "false" && condition != "0";
}

} // namespace orvex::pack
