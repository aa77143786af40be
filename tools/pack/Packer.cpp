/*
 * Packs a folder of content in one pass: lists the sources, lets each maker claim its share and
 * turn it into assets, then finishes, checks and bundles these. Faults in a step go to the shared
 * collector instead of stopping the run, so one run can show many errors. WriteOutputs and
 * RemoveLeftovers follow only if Judge has found no errors. The steps of Go build on each other's
 * state, so their order matters, and a Run serves for one call of it.
 */
#include "tools/pack/Packer.h"

#include "platform/content/Hash128.h"
#include "platform/io/File.h"
#include "tools/pack/Maker.h"
#include "tools/pack/run/CodeNames.h"
#include "tools/pack/run/Collector.h"

#include <filesystem>

namespace orvex::pack {
namespace {

/// The output's folders that hold nothing but what the last run wrote.
constexpr const char* OwnedFolders[] = {"app", "served", "server"};

class Run {
public:
    explicit Run(const Options& options)
        : m_options(options), m_cache(options.cache.empty() ? options.output + "/cache" : options.cache)
    {}

    Outcome Go()
    {
        ListInputs();
        const Source checks = Read("checks.yaml");
        NameRules rules;
        // If the rules can't be read, the run goes on with default ones to find further faults;
        // the reported error still keeps it from writing.
        m_pack.Try(checks.At(), [&] { rules = NameRules(checks); });
        ReadCodeNames(m_pack, m_options.root, rules);
        for (const MakerKind& kind : MakerKinds())
            RunMaker(kind);

        Directory::Create(m_cache);
        const PackedAssets assets = m_pack.Finish(m_cache, m_options.onProgress);
        m_pack.Check(assets, rules);
        const Source bundles = Read("bundles.yaml");
        m_pack.Try(bundles.At(), [&] { m_outcome.bundleCount = Bundling(bundles).Write(assets, m_pack.outputs()); });
        m_outcome.assetCount = assets.size();
        m_outcome.madeCount = m_pack.madeCount();

        // Comes after the last step that reports to the pack, as it copies the errors gathered so
        // far.
        Judge();
        if (m_outcome.errors.empty()) {
            WriteOutputs();
            RemoveLeftovers();
        }
        return std::move(m_outcome);
    }

private:
    void ListInputs()
    {
        // Folders are listed along with files, since a file added later is not in the list itself
        // and shows only as a change of its folder.
        m_outcome.inputs.push_back(m_options.content);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_options.content)) {
            m_outcome.inputs.push_back(entry.path());
            if (entry.is_regular_file())
                m_unclaimed.insert(entry.path().lexically_relative(m_options.content));
        }
    }

    /// A file that does not exist reads as empty.
    Source Read(const std::string& file) const
    {
        const std::string path = m_options.content + "/" + file;
        return {.file = "content/" + file, .text = File::Exists(path) ? File::ReadAllText(path) : ""};
    }

    /// Changes with any code in the maker's folder.
    std::string VersionOf(const MakerKind& kind) const
    {
        // The name goes in first, so two makers that share a folder still get different versions.
        std::string code = kind.name;
        for (const std::string& file :
             Directory::Files(std::filesystem::path(m_options.root) / Path::Parent(kind.codeFile)))
            code += File::ReadAllText(file);
        return Hash128::Of(code).ToString();
    }

    // Takes the matching files out of the unclaimed ones, so a source goes to one maker at most:
    // the first to run whose folder and extension fit. With the folder "sounds" and the extension
    // ".yaml", the file "sounds/ui/Tap.yaml" gets the name "ui/Tap".
    std::vector<Source> Claim(const MakerKind& kind)
    {
        const std::string folder = kind.folder.empty() ? "" : kind.folder + "/";
        std::vector<Source> sources;
        for (const std::string& file : m_unclaimed) {
            if (!file.starts_with(folder) || !file.ends_with(kind.extension))
                continue;
            sources.push_back(Read(file));
            sources.back().name = file.substr(folder.size(), file.size() - folder.size() - kind.extension.size());
        }
        // Erased only now, since erasing inside the loop above would invalidate its iterator.
        for (const Source& source : sources)
            m_unclaimed.erase(folder + source.name + kind.extension);
        return sources;
    }

    void RunMaker(const MakerKind& kind)
    {
        m_pack.makerVersion(VersionOf(kind));
        const std::vector<Source> sources = Claim(kind);
        const std::unique_ptr<Maker> maker = kind.create();
        for (const Source& source : sources)
            m_pack.Try(source.At(), [&] { maker->Make(m_pack, source); });
        // Runs even if some files failed, so a maker must cope with gaps in what it gathered.
        m_pack.Try({"content/" + kind.folder}, [&] { maker->Finish(m_pack); });
    }

    // In a draft, hollows and missing names become warnings and the output is still written;
    // otherwise they are errors and stop it.
    void Judge()
    {
        // A broken source leaves gaps behind, which would only bury its error.
        m_outcome.errors.assign(m_pack.errors().begin(), m_pack.errors().end());
        if (!m_outcome.errors.empty())
            return;

        Names::Gaps gaps = m_pack.names().Check(Read("pending.txt"));
        // The set drops repeated problems and sorts the rest by place, then by reason.
        std::set<Problem> hollows = m_pack.hollows();
        hollows.insert(gaps.problems.begin(), gaps.problems.end());
        (m_options.isDraft ? m_outcome.warnings : m_outcome.errors).assign(hollows.begin(), hollows.end());
        m_outcome.missing = std::move(gaps.missing);
    }

    void WriteOutputs()
    {
        for (const auto& [file, bytes] : m_pack.outputs()) {
            const std::string path = m_options.output + "/" + file;
            if (File::TryReadAllBytes(path) == bytes)
                continue;
            // A running server may be reading the old file.
            Directory::Create(Path::Parent(path));
            File::WriteAllBytes(path + ".new", bytes);
            File::Move(path + ".new", path);
            ++m_outcome.writtenCount;
        }
    }

    void RemoveLeftovers()
    {
        for (const char* folder : OwnedFolders) {
            for (const std::string& path : Directory::FilesBelow(m_options.output + "/" + folder)) {
                // Outputs are keyed by their path below the output folder: with the output "out",
                // the file "out/app/a.bin" is looked up as "app/a.bin".
                if (!m_pack.outputs().contains(path.substr(m_options.output.size() + 1)))
                    File::Delete(path);
            }
        }
        if (!m_options.cache.empty())
            return;
        const std::set<std::string> used = m_pack.cacheKeys();
        for (const std::string& path : Directory::Files(m_cache)) {
            if (!used.contains(Path::FileName(path)))
                File::Delete(path);
        }
    }

    // Held by reference, so the options must outlive the run.
    const Options& m_options;
    const std::string m_cache;
    /// The sources that no maker has taken yet, by their paths below the content's folder.
    std::set<std::string> m_unclaimed;
    Collector m_pack;
    Outcome m_outcome;
};

} // namespace

Outcome PackContent(const Options& options)
{
    return Run(options).Go();
}

} // namespace orvex::pack
