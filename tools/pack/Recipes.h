#pragma once

#include "tools/pack/Pack.h"
#include "tools/pack/Source.h"

#include <yaml-cpp/yaml.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace orvex::pack {

/// The settings of one asset, or of one of its layers. Reading a setting as the wrong kind raises a SourceError.
class Recipe {
public:
    struct Setting {
        /// One item for a scalar, and all of a list.
        std::vector<std::string> items;
        Place place;
    };

    Place place;
    std::map<std::string, Setting> settings;
    std::vector<Recipe> layers;

    bool Has(const std::string& key) const { return !Texts(key).empty(); }
    std::string Text(const std::string& key, const std::string& fallback = "") const;
    std::vector<std::string> Texts(const std::string& key) const;
    float Number(const std::string& key, float fallback, float least, float most) const;
    std::vector<float> Numbers(const std::string& key, float least, float most) const;
    /// The position of the setting among the choices; 0 when it is absent.
    int Choice(const std::string& key, std::initializer_list<std::string_view> choices) const;
    [[noreturn]] void Refuse(const std::string& key, const std::string& reason) const;

    /// Refuses a setting that nothing has asked for.
    void ExpectAllRead() const;
    /// All that the result depends on.
    std::string ToString() const;

private:
    mutable std::set<std::string> m_read;
};

/// Short YAML for many similar assets, shared by the picture and sound makers. See docs/content.md.
class RecipeBook {
public:
    void Read(const Source& source);

    /// Visits every asset of every file, with its path. What goes wrong is reported, and the next one follows.
    void ForEach(Pack& pack, const std::string& extension,
                 const std::function<void(const std::string& path, const Recipe&)>& visit) const;

private:
    struct Located {
        std::string file;
        YAML::Node node;

        Place place() const { return {file, node.Mark().line + 1}; }
        Located With(const YAML::Node& other) const { return {file, other}; }
    };
    struct Variant {
        std::vector<std::string> suffixes;
        std::vector<Located> overrides;
    };

    void Apply(Recipe& recipe, const Located& settings, int depth) const;
    std::vector<Variant> Variants(const Located& entry) const;
    std::vector<Variant> Multiply(const std::vector<Variant>& variants, const Located& series) const;

    std::map<std::string, Located> m_styles;
    std::map<std::string, Located> m_series;
    std::vector<std::pair<std::string, Located>> m_folders;
};

} // namespace orvex::pack
