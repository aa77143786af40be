#include "platform/content/Bundle.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/support/LiveClient.h"
#include "platform/content/Packing.h"
#include "platform/io/Digest.h"
#include "platform/io/File.h"
#include "support/Content.h"

namespace orvex {

namespace {

constexpr uint8_t Signature[] = {'O', 'R', 'V', 'B', 1};

/// A bundle whose check sum fits, so that the fuzzer gets past it to the index and the assets.
Bytes Sealed(ByteView body)
{
    PackedWriter file;
    file.Raw(Signature);
    file.Unsigned(Crc32(body));
    file.Raw(body);
    return file.Take();
}

} // namespace

// A downloaded bundle, from its index on: the container is read, and every asset in it is decoded.
FUZZ_TARGET(Bundle)
{
    fuzz::BareWorld();
    const Ref<Bundle> bundle = Bundle::FromBytes(Sealed(input));
    if (!bundle)
        return;
    for (const std::string& path : bundle->paths())
        Guard(path, [&] { static_cast<void>(bundle->Load(path, TypeOf<Asset>())); });
    bundle->Unload();
}

// The smallest bundles of the packed content, from their index on.
FUZZ_SEEDS(Bundle)
{
    std::vector<Bytes> seeds;
    for (const char* name : {"Android", "scene", "scene_ingame"}) {
        const Bytes file = File::ReadAllBytes(PackedContentFolder() + "/served/Android/" + name);
        PackedReader reader(file);
        reader.Raw(sizeof Signature);
        reader.Unsigned();
        seeds.emplace_back(reader.rest().begin(), reader.rest().end());
    }
    return seeds;
}

} // namespace orvex
