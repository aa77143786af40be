/*
 * Turns short YAML into one Recipe per variant of an asset, which a maker then reads with checks.
 * Read only stores the sections, so all sources must be read before ForEach, as a style or series
 * can stand in any of them. ForEach expands "each" into variants, lays their settings over one
 * another with Apply, and fills in the suffixes last. Recipes remember which keys were asked for,
 * so that ExpectAllRead can tell a misspelt key from a known one.
 */
#include "tools/pack/Recipes.h"

#include "platform/runtime/Text.h"
#include "tools/pack/Words.h"
#include "tools/pack/Yaml.h"

#include <algorithm>

namespace orvex::pack {
namespace {

// Styles and layers nest no deeper than this, which is how a style that leads back to itself is
// caught.
constexpr int DeepestStyle = 16;

std::vector<std::string> ItemsOf(const YAML::Node& node, const Place& place)
{
    if (node.IsScalar())
        return {node.Scalar()};
    if (node.IsMap())
        throw SourceError(place, "expected a value or a list");
    // An unquoted "#ff0000" starts a YAML comment, so the value arrives as null. An empty list
    // passes and yields no items, which the getters treat as absent, so "icon: []" undoes the icon
    // of a style.
    if (node.IsNull())
        throw SourceError(place, "a value is missing (a colour needs quotes, and [] stands for none)");

    std::vector<std::string> items;
    for (const YAML::Node& item : node)
        items.push_back(item.Scalar());
    return items;
}

// With the suffixes "01" and "Red", "Gem{0}_{1}" becomes "Gem01_Red". A placeholder without a
// suffix stays in the text.
std::string WithSuffixes(std::string text, const std::vector<std::string>& suffixes)
{
    for (size_t i = 0; i < suffixes.size(); ++i)
        text = Text::Replace(text, "{" + std::to_string(i) + "}", suffixes[i]);
    return text;
}

void InsertSuffixes(Recipe& recipe, const std::vector<std::string>& suffixes)
{
    for (auto& [key, setting] : recipe.settings) {
        for (std::string& item : setting.items)
            item = WithSuffixes(item, suffixes);
    }
    for (Recipe& layer : recipe.layers)
        InsertSuffixes(layer, suffixes);
}

/// The numbers of "1..12", or with leading zeros of "01..12". None for any other text.
std::vector<std::string> RangeOf(std::string_view text)
{
    const size_t dots = text.find("..");
    if (dots == std::string_view::npos)
        return {};
    const auto first = ToNumber<int>(text.substr(0, dots));
    const auto last = ToNumber<int>(text.substr(dots + 2));

    std::vector<std::string> numbers;
    // The width is that of the first number as written: "08..10" gives 08, 09, 10, while "8..10"
    // gives 8, 9, 10. Both ends are tested before the last is read, so a text with a bad end gives
    // nothing, as does a range that runs backwards.
    for (int number = first.value_or(0); first && last && number <= *last; ++number)
        numbers.push_back(Text::PadLeft(std::to_string(number), static_cast<int>(dots), '0'));
    return numbers;
}

} // namespace

std::vector<std::string> Recipe::Texts(const std::string& key) const
{
    // Noted even when the key is absent, so the list of known keys holds all that was asked for.
    m_read.insert(key);
    const auto found = settings.find(key);
    return found == settings.end() ? std::vector<std::string>() : found->second.items;
}

std::string Recipe::Text(const std::string& key, const std::string& fallback) const
{
    const auto items = Texts(key);
    if (items.size() > 1)
        Refuse(key, "expected one value");
    return items.empty() ? fallback : items.front();
}

std::vector<float> Recipe::Numbers(const std::string& key, float least, float most) const
{
    std::vector<float> numbers;
    for (const std::string& item : Texts(key)) {
        const auto number = ToNumber<float>(item);
        // Written as a negation so that NaN, which fails both comparisons, is refused too.
        if (!number || !(*number >= least && *number <= most))
            Refuse(key, "'" + item + "' is no number from " + NumberText(least) + " to " + NumberText(most));
        numbers.push_back(*number);
    }
    return numbers;
}

float Recipe::Number(const std::string& key, float fallback, float least, float most) const
{
    // Text also refuses a list of several values, so the front is the only one. The fallback isn't
    // checked against the range.
    return Text(key).empty() ? fallback : Numbers(key, least, most).front();
}

int Recipe::Choice(const std::string& key, std::initializer_list<std::string_view> choices) const
{
    const std::string chosen = Text(key, std::string(*choices.begin()));
    const auto found = std::ranges::find(choices, chosen);
    if (found == choices.end())
        Refuse(key, "'" + chosen + "' is none of " + JoinWords(choices));
    return static_cast<int>(found - choices.begin());
}

void Recipe::Refuse(const std::string& key, const std::string& reason) const
{
    // An absent key has no line of its own, so the recipe's place serves.
    const auto found = settings.find(key);
    throw SourceError(found == settings.end() ? place : found->second.place, key + ": " + reason);
}

// Call it after the last read, as a key not yet asked for counts as unknown. Layers keep their own
// record, so their keys must have been read as well.
void Recipe::ExpectAllRead() const
{
    for (const auto& [key, setting] : settings) {
        if (!m_read.contains(key))
            Refuse(key, "unknown key; known: " + JoinWords(m_read));
    }
    for (const Recipe& layer : layers)
        layer.ExpectAllRead();
}

std::string Recipe::ToString() const
{
    // The map sorts its keys and places are left out, so neither the order of the keys in the YAML
    // nor their lines affect the text. The order of layers does.
    std::string text;
    for (const auto& [key, setting] : settings)
        text += key + "=" + JoinWords(setting.items) + "\n";
    for (const Recipe& layer : layers)
        text += "{" + layer.ToString() + "}";
    return text;
}

void RecipeBook::Read(const Source& source)
{
    const YAML::Node root = ParseYaml(source);
    if (!root.IsMap())
        throw SourceError(source.At(1), "expected folders with their assets");

    for (const auto& section : root) {
        const std::string& name = section.first.Scalar();
        if (!section.second.IsMap())
            throw SourceError(PlaceOf(source, section.first), "expected names with their settings");
        if (name != "styles" && name != "series") {
            m_folders.emplace_back(name, Located{source.file, section.second});
            continue;
        }
        auto& named = name == "styles" ? m_styles : m_series;
        for (const auto& entry : section.second) {
            if (!named.emplace(entry.first.Scalar(), Located{source.file, entry.second}).second)
                throw SourceError(PlaceOf(source, entry.first), "'" + entry.first.Scalar() + "' is defined twice");
        }
    }
}

void RecipeBook::ForEach(Pack& pack, const std::string& extension,
                         const std::function<void(const std::string&, const Recipe&)>& visit) const
{
    for (const auto& [folder, assets] : m_folders) {
        const YAML::Node defaults = assets.node["defaults"];
        const auto expand = [&, &folder = folder, &assets = assets](const std::string& name, const Located& entry) {
            for (const Variant& variant : Variants(entry)) {
                // Later settings win: sizes of 64 in the defaults, 128 in the entry and 256 in an
                // override leave 256. Suffixes go in afterwards, so placeholders that came from
                // the defaults or a style are filled too.
                Recipe recipe;
                recipe.place = entry.place();
                if (defaults)
                    Apply(recipe, assets.With(defaults), 0);
                Apply(recipe, entry, 0);
                for (const Located& overrides : variant.overrides)
                    Apply(recipe, overrides, 0);
                InsertSuffixes(recipe, variant.suffixes);
                visit(folder + "/" + WithSuffixes(name, variant.suffixes) + extension, recipe);
            }
        };
        for (const auto& asset : assets.node) {
            const Located entry = assets.With(asset.second);
            // A fault ends only this asset, though with it the variants not yet visited.
            if (asset.first.Scalar() != "defaults")
                pack.Try(entry.place(), [&] { expand(asset.first.Scalar(), entry); });
        }
    }
}

void RecipeBook::Apply(Recipe& recipe, const Located& settings, int depth) const
{
    if (!settings.node.IsMap())
        throw SourceError(settings.place(), "expected keys with values");
    if (depth > DeepestStyle)
        throw SourceError(settings.place(), "this style is like itself");

    // Styles go in first, so the keys beside "like" win over them, and a later style wins over an
    // earlier one.
    if (const YAML::Node like = settings.node["like"]) {
        for (const std::string& name : ItemsOf(like, settings.place())) {
            if (!m_styles.contains(name))
                throw SourceError(settings.place(), "unknown style '" + name + "'");
            Apply(recipe, m_styles.at(name), depth + 1);
        }
    }
    for (const auto& entry : settings.node) {
        const std::string& key = entry.first.Scalar();
        const Place place = settings.With(entry.first).place();
        if (key == "layers") {
            for (const YAML::Node& layer : entry.second) {
                // Layers pile up where other keys are replaced: those of the defaults and styles
                // stay, ahead of the entry's own.
                recipe.layers.emplace_back().place = place;
                Apply(recipe.layers.back(), settings.With(layer), depth + 1);
            }
        } else if (key != "like" && key != "each") {
            recipe.settings[key] = {ItemsOf(entry.second, place), place};
        }
    }
}

std::vector<RecipeBook::Variant> RecipeBook::Variants(const Located& entry) const
{
    // One variant without suffixes to start from, so an asset without "each" is visited once.
    std::vector<Variant> variants(1);
    if (!entry.node.IsMap() || !entry.node["each"])
        return variants;

    const YAML::Node each = entry.node["each"];
    if (!each.IsSequence())
        return Multiply(variants, entry.With(each));
    // Each series multiplies the variants so far: "1..2" and then a map of Red and Blue give 1
    // Red, 1 Blue, 2 Red and 2 Blue, with the number as {0} and the colour as {1}.
    for (const YAML::Node& series : each)
        variants = Multiply(variants, entry.With(series));
    return variants;
}

std::vector<RecipeBook::Variant> RecipeBook::Multiply(const std::vector<Variant>& variants, const Located& series) const
{
    if (const auto named = m_series.find(series.node.Scalar()); named != m_series.end() && named->second.node.IsMap())
        return Multiply(variants, named->second);

    std::vector<Variant> product;
    for (const Variant& variant : variants) {
        for (const std::string& number : RangeOf(series.node.Scalar()))
            product.emplace_back(variant).suffixes.push_back(number);
        for (auto entry = series.node.begin(); series.node.IsMap() && entry != series.node.end(); ++entry) {
            product.emplace_back(variant).suffixes.push_back(entry->first.Scalar());
            // Kept in the order of the series, so where two of them set the same key, the later
            // one wins.
            product.back().overrides.push_back(series.With(entry->second));
        }
    }
    if (product.empty())
        throw SourceError(series.place(), "each: expected suffixes with their settings, a range or a series' name");
    return product;
}

} // namespace orvex::pack
