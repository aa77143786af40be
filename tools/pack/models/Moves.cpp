/*
 * Turns YAML poses into animation clips, and joins the clips into one controller for each pair of
 * gait and fighting style. ReadSets stores clips under "set/clip" and ReadStates lists the states,
 * both of which ControllerFor needs beforehand. It looks up a clip for each state, then adds the
 * transitions into it and, where the clip ends by itself, back to the first state.
 */
#include "tools/pack/models/Moves.h"

#include "tools/pack/models/Choice.h"
#include "tools/pack/models/Figure.h"
#include "tools/pack/models/Models.h"

#include <sstream>

namespace orvex::pack {

namespace {

const std::string kFolder = "Figures/Moves/";
constexpr float FadeIn = 0.08f;
constexpr float FadeOut = 0.12f;

/// The values of the parameter "ACTION" that ask for a state. Any other state is asked for by a trigger of its name.
const std::map<std::string, int> kActions{
    {"WAIT", 2}, {"MOVE", 3}, {"CHASE", 4}, {"DIE", 5}, {"STUN", 8}, {"HIT", 9}, {"RISE", 10}, {"DROP", 11},
};

/// These keep their last pose, where the other clips that do not loop lead back to the first state.
bool IsFinal(const std::string& state)
{
    return state == "DIE" || state == "RISE";
}

// Climbs from parent to parent until the body, so each joint's chain must lead there. A joint
// right under the body gets the rig's name, the body's and its own, joined by slashes.
std::string PathOf(Joint joint)
{
    const JointInfo& info = Joints[size_t(joint)];
    return (joint == Joint::Body ? kRigName : PathOf(info.parent)) + "/" + std::string(info.name);
}

/// What a pose can state: the turn of each joint, and the body's shift and stretch.
std::map<std::string, ClipTarget> PoseKeys()
{
    std::map<std::string, ClipTarget> keys{
        {"shift", {PathOf(Joint::Body), ClipProperty::Position, {}, true}},
        {"stretch", {PathOf(Joint::Body), ClipProperty::Scale, {}, true}},
    };
    for (size_t i = 0; i < JointCount; ++i)
        keys[std::string(Joints[i].name)] = {PathOf(Joint(i)), ClipProperty::Rotation, {}, true};
    return keys;
}

// Every pose gives a key, even one that does not mention this part: it then counts as zero there,
// instead of gliding between the poses around it.
ClipTrack ReadTrack(const Source& source, const YAML::Node& poses, const std::string& key, const ClipTarget& target)
{
    ClipTrack track{target, ClipEase::Smooth, {}};
    for (const auto& pose : poses) {
        const YAML::Node stated = pose.second[key];
        Vector3 value = stated ? ReadVector(source, stated) : Vector3::zero;
        // Only the first number counts for a stretch, and the sides give way to roughly keep the
        // volume: 0.2 becomes {0.9, 1.2, 0.9}, and 0 leaves the size at 1.
        if (target.property == ClipProperty::Scale)
            value = {1 - value.x / 2, 1 + value.x, 1 - value.x / 2};
        track.keys.Add({pose.first.as<float>(), value.x, value.y, value.z});
    }
    // Poses come in the order of the file, which need not be that of time.
    track.keys.SortBy([](const ClipKey& each) { return each.time; });
    return track;
}

/// Reads calls such as "Hit(0) Step".
void ReadEvents(Pack& pack, float time, const std::string& calls, AnimationClip& clip)
{
    std::istringstream words(calls);
    for (std::string call; words >> call;) {
        // Without a bracket the search gives a huge number, which the minimum brings down to the
        // length. In "Hit(0)" the bracket is at 3 of 6 characters, so the argument is the 1
        // character from 4 on. Blanks part the calls, so an argument cannot hold any.
        const size_t open = Math::Min(call.find('('), call.size());
        const std::string argument = open < call.size() ? call.substr(open + 1, call.size() - open - 2) : "";
        pack.Provide(kind::Call, clip.events.Add({time, call.substr(0, open), argument}).method);
    }
}

Ref<AnimationClip> ReadClip(Pack& pack, const Source& source, const YAML::Node& entry)
{
    ExpectKeys(source, entry, {"loop", "poses", "events"});
    const Ref<AnimationClip> clip = MakeRef<AnimationClip>();
    clip->loop = ReadOr(entry["loop"], false);

    static const std::map<std::string, ClipTarget> poseKeys = PoseKeys();
    // Gathers the parts named in any pose before a track is made, since each track needs a key
    // from all poses. Parts that no pose names get no track.
    std::map<std::string, ClipTarget> used;
    for (const auto& pose : entry["poses"]) {
        for (const auto& key : pose.second)
            used[key.first.Scalar()] = Choose(poseKeys, key.first.Scalar(), "joint");
    }
    for (const auto& [key, target] : used)
        clip->tracks.Add(ReadTrack(source, entry["poses"], key, target));
    for (const auto& event : entry["events"])
        ReadEvents(pack, event.first.as<float>(), event.second.Scalar(), *clip);
    return clip;
}

} // namespace

void Moves::ReadSets(Pack& pack, const Source& source, const YAML::Node& sets)
{
    for (const auto& set : sets) {
        for (const auto& entry : set.second) {
            const std::string name = set.first.Scalar() + "/" + entry.first.Scalar();
            const Place place = PlaceOf(source, entry.first);
            pack.Try(place, [&] {
                // The right side runs first, so a clip that fails to be read leaves no empty entry
                // in the map.
                m_clips[name] = ReadClip(pack, source, entry.second);
                pack.Add(kFolder + name + ".clip", m_clips[name], place);
            });
        }
    }
}

void Moves::ReadStates(const Source& source, const YAML::Node& states)
{
    // Order matters: the first state is the one that ended clips lead back to. Further calls
    // append to the list.
    for (const auto& entry : states)
        m_states.push_back({entry.first.Scalar(), entry.second.Scalar(), PlaceOf(source, entry.first)});
}

Ref<AnimatorController> Moves::ControllerFor(Pack& pack, const std::string& gait, const std::string& fighting)
{
    const std::string path = kFolder + gait + "-" + fighting + ".controller";
    // The path serves as the key of a cache, so figures with the same pair share one controller.
    // Clips and states read after it was made do not reach it.
    if (const Ref<Asset> known = pack.Find(path))
        return Cast<AnimatorController>(known);
    // Also guards the uses of the first state below.
    if (m_states.empty())
        Fail("no file lists the figures' states");

    const Ref<AnimatorController> controller = MakeRef<AnimatorController>();
    controller->takesRequests = true;
    controller->behaviours.Add("AnimatorState");

    for (const State& state : m_states) {
        const Ref<AnimationClip> clip = FindClip(state, gait, fighting);
        const bool endsByItself = !clip->loop && !IsFinal(state.name);
        const auto action = kActions.find(state.name);
        // CHASE, for example, is entered when ACTION equals 4, while a state missing from the
        // table waits for a trigger of its own name.
        const AnimatorCondition request = action != kActions.end()
                                              ? AnimatorCondition{"ACTION", ParameterTest::Equals, action->second}
                                              : AnimatorCondition{state.name};
        controller->states.Add({state.name, clip});
        // A drop starts high up, and must not glide there first.
        const float fade = state.name == "DROP" ? 0 : FadeIn;
        controller->transitions.Add({.to = state.name, .when = {request}, .rewinds = endsByItself, .fade = fade});
        // This way back carries no request. Clips that loop or are final get none, and hold until
        // another state is asked for.
        if (endsByItself)
            controller->transitions.Add({.from = state.name, .to = m_states.front().name, .fade = FadeOut});
    }
    pack.Add(path, controller, m_states.front().place);
    return controller;
}

Ref<AnimationClip> Moves::FindClip(const State& state, const std::string& gait, const std::string& fighting) const
{
    for (const std::string& set : {gait, fighting, std::string("common")}) {
        if (const auto found = m_clips.find(set + "/" + state.clip); found != m_clips.end())
            return found->second;
    }
    // Blames the line that names the state, as that is where the clip was asked for.
    throw SourceError(state.place, "there is no clip '" + state.clip + "'");
}

} // namespace orvex::pack
