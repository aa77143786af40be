/*
 * Gathers texts by language and writes two string tables for each language that has a postfix.
 * Make files the entries of one source under the language of its first folder, and Finish works on
 * the result, so all sources must be read before it. English leads: its ids decide which rows a
 * table has, how they are numbered and which of them also go into the small fixed table.
 */
#include "foundation/StringData.h"
#include "platform/runtime/Text.h"
#include "tables/Serializer.h"
#include "tools/pack/Maker.h"
#include "tools/pack/Words.h"
#include "tools/pack/tables/Series.h"

#include <algorithm>
#include <array>
#include <map>

namespace orvex::pack {
namespace {

const Place AllTexts{"content/texts"};

/// Turns content/texts/<language>/ into that language's string table, and its folder fixed/ into the small table that
/// ships inside the application. What a language lacks comes from English. docs/tables.md describes the sources.
class TextMaker final : public Maker {
public:
    void Make(Pack& pack, const Source& source) override
    {
        const auto folders = SplitWords(source.name, "/");
        const auto language = ParseEnum<LANGUAGE>(Text::ToUpper(folders.front()));
        if (!language || !StringData::s_dicLangPostfixs.Find(*language))
            throw SourceError(source.At(), "'" + folders.front() + "' is no language of the game");

        const YAML::Node file = ParseYaml(source);
        const Variables none;
        const Scope scope{source, none};
        if (!file.IsMap() && !file.IsNull())
            scope.Refuse(file, "expected ids, each with its text");

        // The name "korean/fixed/app.yaml" splits into three parts with "fixed" in the middle, so
        // its texts are fixed. With "korean/fixed.yaml" there are two parts, and they are not.
        const Reading reading{pack, m_languages[*language], folders.size() > 2 && folders[1] == "fixed"};
        for (const auto& entry : file)
            pack.Try(scope.PlaceOf(entry.first), [&] { reading.Read(entry.first, entry.second, scope); });
    }

    void Finish(Pack& pack) override
    {
        if (m_languages.empty())
            return;

        // Creates an empty entry if there is no English at all; every text of another language is
        // then reported below. Entries added to the map later leave this reference valid.
        const Texts& english = m_languages[LANGUAGE::ENGLISH];
        for (const auto& [id, wording] : english)
            pack.Provide(kind::Text, id);

        for (const auto& [language, postfix] : StringData::s_dicLangPostfixs) {
            const Texts& own = m_languages[language];
            for (const auto& [id, wording] : own) {
                // WriteTables walks the English ids, so a text without an English one would
                // otherwise vanish unnoticed.
                if (!english.contains(id))
                    pack.Report(wording.place, "'" + id + "' has no English text");
            }
            // A language without a single text is let through and gets a table wholly in English.
            // Once French has one text, each English id that it lacks is reported.
            if (!own.empty() && std::ranges::find(kWordedThroughout, language) != kWordedThroughout.end()) {
                for (const auto& [id, wording] : english) {
                    if (!own.contains(id))
                        pack.Report(wording.place, "'" + id + "' has no text in '" + postfix + "'");
                }
            }
            pack.Try(AllTexts, [&, &name = postfix] { WriteTables(pack, english, own, name); });
        }
    }

private:
    /// The languages that word every text: once the content words one at all, a text it lacks is an error, not a fall
    /// back to English.
    static constexpr std::array kWordedThroughout{LANGUAGE::ENGLISH,    LANGUAGE::FRENCH, LANGUAGE::KOREAN,
                                                  LANGUAGE::INDONESIAN, LANGUAGE::TAIWAN, LANGUAGE::THAI};

    struct Wording {
        std::string text;
        Place place;
        bool isFixed;
    };

    using Texts = std::map<std::string, Wording>;

    struct Reading {
        Pack& pack;
        Texts& texts;
        bool isFixed;

        void Read(const YAML::Node& id, const YAML::Node& value, const Scope& scope) const
        {
            // An entry called "series" whose value is a plain text is an ordinary id.
            if (id.Scalar() == "series" && value.IsSequence()) {
                for (const YAML::Node& series : value)
                    Repeat(series, scope, [&](const Scope& turn) { ReadTurn(series, turn); });
            } else if (value.IsScalar()) {
                // Plain entries are stored as written, while the ids and texts of a series have
                // their variables filled in.
                Add(id.Scalar(), value.Scalar(), scope.PlaceOf(id));
            } else {
                scope.Refuse(id, "expected a text; quote one that is empty or begins with a bracket or '#'");
            }
        }

        void ReadTurn(const YAML::Node& series, const Scope& scope) const
        {
            for (const auto& entry : series) {
                // Repeat has already dealt with these two keys. The others are added once a turn,
                // so two texts over three turns give six entries, and an id that stays the same in
                // each turn is reported as a duplicate.
                if (entry.first.Scalar() != "for" && entry.first.Scalar() != "let")
                    Add(scope.Text(entry.first), scope.Text(entry.second), scope.PlaceOf(entry.first));
            }
        }

        void Add(const std::string& id, const std::string& text, const Place& place) const
        {
            // Ids are unique within a language across all its files, fixed or not. The first text
            // stays.
            if (const auto [first, isNew] = texts.try_emplace(id, Wording{text, place, isFixed}); !isNew)
                pack.Report(place, "'" + id + "' is already at " + first->second.place.ToString());
        }
    };

    static void WriteTables(Pack& pack, const Texts& english, const Texts& own, const std::string& postfix)
    {
        StringData::Rows all;
        StringData::Rows fixed;
        for (const auto& [id, original] : english) {
            const auto translated = own.find(id);
            const auto row = MakeRef<StringData>();
            row->TID = id;
            // Counts from 1 in the sorted order of the English ids, so an id has the same number
            // in every language.
            row->m_iUID = all.Count() + 1;
            row->m_szText = translated != own.end() ? translated->second.text : original.text;
            all.Add(id, row);
            // The English flag decides, whatever folder the translation is in. Both tables share
            // the row, so of the ids a, b and c with c alone fixed, c keeps number 3 in the small
            // table.
            if (original.isFixed)
                fixed.Add(id, row);
        }

        const std::string name = StringData::TABLE_NAME + postfix;
        pack.AddFile(TablePathOf(name), Serializer::DocumentTable(Value::Of(all), name), AllTexts);
        pack.AddFile(FixedStringData::TABLE_NAME + postfix, Serializer::ScrambledTable(Value::Of(fixed)), AllTexts);
    }

    std::map<LANGUAGE, Texts> m_languages;
};

} // namespace

REGISTER_MAKER(TextMaker, "texts", ".yaml");

} // namespace orvex::pack
