#pragma once

#include "platform/runtime/Bytes.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Value.h"
#include "platform/scene/Asset.h"
#include "tools/pack/Source.h"

#include <functional>
#include <string>
#include <string_view>

namespace orvex::pack {

/// The kinds of name that makers share. A maker may use kinds of its own, such as a table's name for its row keys.
namespace kind {
inline constexpr std::string_view Asset = "asset";
inline constexpr std::string_view Text = "text";
inline constexpr std::string_view Window = "window";
/// A method that something calls by name: "UIShop.OnClickBuy", or "OnClickBuy" for that of any class.
inline constexpr std::string_view Call = "call";
/// A reflected class of the platform, as opposed to one of the game.
inline constexpr std::string_view PlatformClass = "platform-class";
} // namespace kind

/// What a maker hands its work to. Paths are the ones the game loads by: "010_Bundles/Icon/Gold.png". Which bundle a
/// path goes into is settled by content/bundles.yaml. Use it from the main thread only.
class Pack {
public:
    virtual ~Pack() = default;

    /// Adds an asset of any reflected type, among them a Template or a SceneAsset with its dormant nodes. Assets that
    /// it refers to are stored inside it, unless they were added under a path of their own or come from Link.
    virtual void Add(const std::string& path, Ref<Asset> asset, const Place& place) = 0;

    /// Adds bytes that the game loads as a TextAsset.
    virtual void AddFile(const std::string& path, Bytes bytes, const Place& place) = 0;

    /// Adds an asset that takes long to make. `recipe` is any text that holds all that the result depends on. `make`
    /// runs only if this recipe was not made before, later and on a worker thread: it captures by value, and touches
    /// neither the pack nor any node.
    virtual void AddCostly(const std::string& path, std::string recipe, std::function<Ref<Asset>()> make,
                           const Place& place) = 0;

    /// Writes a plain file below the output folder: "server/tables/Item.json".
    virtual void AddOutput(const std::string& file, Bytes bytes, const Place& place) = 0;

    /// An empty stand-in for the asset at a path, to be put in a field. Any maker may add the asset, earlier or
    /// later; that it exists and has the type is checked at the end.
    virtual Ref<Asset> Link(const TypeInfo& type, const std::string& path, const Place& place) = 0;

    template <typename T>
    Ref<T> Link(const std::string& path, const Place& place)
    {
        return Cast<T>(Link(TypeOf<T>(), path, place));
    }

    /// Sets a Handle field to the root of the template at a path, or to the root's component of the field's type.
    virtual void LinkTemplate(const Value& field, const std::string& path, const Place& place) = 0;

    /// What was given to Add under a path so far, or nothing. For a template, the end of its path is enough.
    virtual Ref<Asset> Find(const std::string& path) const = 0;

    /// Declares that a name exists. Adding an asset provides its path.
    virtual void Provide(std::string_view kind, const std::string& name) = 0;

    /// Whether a name has been provided so far.
    virtual bool Has(std::string_view kind, const std::string& name) const = 0;

    /// Declares that a name must exist once all makers have run, unless content/pending.txt lists it.
    virtual void Need(std::string_view kind, const std::string& name, const Place& place) = 0;

    /// Reports a fault and goes on. The run fails at its end.
    virtual void Report(const Place& place, const std::string& reason) = 0;

    /// Reports something that is left out. It fails the run too, but not a draft.
    virtual void ReportHollow(const Place& place, const std::string& reason) = 0;

    /// Runs a step, and reports what it throws: a SourceError at its own place, anything else at `place`.
    bool Try(const Place& place, const std::function<void()>& step);
};

} // namespace orvex::pack
