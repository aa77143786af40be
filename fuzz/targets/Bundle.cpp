#include "platform/content/Bundle.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/support/LiveClient.h"
#include "platform/content/BundleFile.h"
#include "platform/content/Packing.h"
#include "platform/io/Compression.h"
#include "platform/io/Digest.h"
#include "platform/io/File.h"
#include "support/Content.h"

#include <deque>

namespace orvex {

namespace {

constexpr uint8_t Signature[] = {'O', 'R', 'V', 'B', 1};

/// What the first byte of an input makes of the rest.
enum EForm : uint8_t {
    /// The container after its check sum, which is put in front so that the fuzzer gets past it.
    SEALED,
    /// The name and the entries with their assets uncompressed. Each is compressed before the bundle is made, so that
    /// the fuzzer reaches the decoding of assets instead of stopping at the compression's own check sum.
    PLAIN,
    FORM_COUNT
};

Bytes Sealed(ByteView body)
{
    PackedWriter file;
    file.Raw(Signature);
    file.Unsigned(Crc32(body));
    file.Raw(body);
    return file.Take();
}

std::optional<Bytes> Compressed(ByteView plain)
{
    std::deque<Bytes> assets;
    std::vector<BundleFile::Entry> entries;
    PackedReader reader(plain);
    try {
        const std::string_view name = reader.Text();
        for (int count = reader.Count(); count > 0; --count) {
            const std::string_view path = reader.Text();
            entries.push_back({.path = path, .compressed = assets.emplace_back(Zstd::Compress(reader.Block()))});
        }
        return BundleFile::Write(name, std::move(entries));
    } catch (const Error&) {
        return std::nullopt;
    }
}

Bytes WithForm(EForm form, ByteView rest)
{
    Bytes input{form};
    input.insert(input.end(), rest.begin(), rest.end());
    return input;
}

} // namespace

// A downloaded bundle: the container is read, and every asset in it is decoded.
FUZZ_TARGET(Bundle)
{
    fuzz::BareWorld();
    if (input.empty())
        return;
    const ByteView rest = input.subspan(1);
    const std::optional<Bytes> file = input[0] % FORM_COUNT == SEALED ? Sealed(rest) : Compressed(rest);
    const Ref<Bundle> bundle = file ? Bundle::FromBytes(*file) : nullptr;
    if (!bundle)
        return;
    for (const std::string& path : bundle->paths())
        Guard(path, [&] { static_cast<void>(bundle->Load(path, TypeOf<Asset>())); });
    bundle->Unload();
}

// The smallest bundles of the packed content, in both forms.
FUZZ_SEEDS(Bundle)
{
    constexpr size_t LargestSeed = 60000;
    std::vector<Bytes> seeds;
    for (const char* name : {"Android", "scene", "scene_ingame"}) {
        const Bytes file = File::ReadAllBytes(PackedContentFolder() + "/served/Android/" + name);
        PackedReader reader(file);
        reader.Raw(sizeof Signature);
        reader.Unsigned();
        seeds.push_back(WithForm(SEALED, reader.rest()));

        const auto bundle = BundleFile::Read(file);
        std::vector<std::pair<std::string_view, Bytes>> assets;
        size_t total = 0;
        for (const auto& entry : bundle->entries()) {
            Bytes asset = Zstd::Decompress(entry.compressed);
            if (total + asset.size() >= LargestSeed)
                continue;
            total += asset.size();
            assets.emplace_back(entry.path, std::move(asset));
        }
        PackedWriter plain;
        plain.Text(bundle->name());
        plain.Unsigned(assets.size());
        for (const auto& [path, asset] : assets) {
            plain.Text(path);
            plain.Block(asset);
        }
        seeds.push_back(WithForm(PLAIN, plain.bytes()));
    }
    return seeds;
}

} // namespace orvex
