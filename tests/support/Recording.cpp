/*
 * Keeps a played game as text and plays it back. `Save` writes the seed and then the steps in
 * order, where a frame's line gives its length and the number of input lines that follow it.
 * `Load` reads the same layout back, and `Play` feeds the steps to a world. `Writer` and
 * `ReadInput` are two halves of one format, so a change to the fields or their order in one must
 * be made in the other.
 */
#include "support/Recording.h"

#include "platform/io/BackgroundWork.h"
#include "platform/runtime/Error.h"
#include "support/World.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace orvex {

namespace {

// One line for each step and each input. Numbers of the clock and the screen are written in hexadecimal floating
// point, so that they read back to the same bits.
std::string Exact(float value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%a", static_cast<double>(value));
    return text;
}

float ReadExact(std::istream& in)
{
    std::string word;
    in >> word;
    // `strtod` reads the hexadecimal form, which stream extraction does not do reliably. Going
    // through double loses nothing, since a double holds each float exactly.
    return static_cast<float>(std::strtod(word.c_str(), nullptr));
}

std::string Hex(const std::string& bytes)
{
    static constexpr char Digits[] = "0123456789abcdef";
    // The leading x keeps an empty text a word that can be read back. "Hi" becomes x4869, and
    // spaces or line breaks in a text cannot split its line.
    std::string hex = "x";
    // Unsigned, so that a UTF-8 byte above 127 does not give a negative index.
    for (const unsigned char c : bytes) {
        hex += Digits[c >> 4];
        hex += Digits[c & 15];
    }
    return hex;
}

std::string FromHex(const std::string& hex)
{
    std::string bytes;
    // Starts past the x: of x4869 it takes 48 at 1 and 69 at 3.
    for (size_t at = 1; at + 1 < hex.size(); at += 2)
        bytes += static_cast<char>(std::stoi(hex.substr(at, 2), nullptr, 16));
    return bytes;
}

struct Writer {
    std::ostream& out;
    void operator()(const PointerInput& input) const
    {
        out << "pointer " << static_cast<int>(input.action) << ' ' << Exact(input.position.x) << ' '
            << Exact(input.position.y) << ' ' << input.fingerId << '\n';
    }
    void operator()(const WheelInput& input) const
    {
        out << "wheel " << Exact(input.delta.x) << ' ' << Exact(input.delta.y) << '\n';
    }
    void operator()(const KeyInput& input) const
    {
        out << "key " << static_cast<int>(input.key) << ' ' << input.isDown << '\n';
    }
    void operator()(const TextInput& input) const
    {
        out << "text " << input.isComposing << ' ' << Hex(input.text) << '\n';
    }
};

InputEvent ReadInput(std::istream& line)
{
    std::string kind;
    line >> kind;
    if (kind == "pointer") {
        // Actions and keys are stored as their enum numbers, so renumbering either enum changes
        // what saved recordings mean.
        int action = 0;
        line >> action;
        PointerInput input{static_cast<PointerInput::Action>(action)};
        input.position.x = ReadExact(line);
        input.position.y = ReadExact(line);
        line >> input.fingerId;
        return input;
    }
    if (kind == "wheel") {
        WheelInput input;
        input.delta.x = ReadExact(line);
        input.delta.y = ReadExact(line);
        return input;
    }
    if (kind == "key") {
        int key = 0;
        KeyInput input;
        line >> key >> input.isDown;
        input.key = static_cast<Key>(key);
        return input;
    }
    if (kind == "text") {
        TextInput input;
        std::string hex;
        line >> input.isComposing >> hex;
        input.text = FromHex(hex);
        return input;
    }
    Fail("A recording holds an input of no known kind: " + kind);
}

} // namespace

int Recording::frameCount() const
{
    int count = 0;
    // Adds 1 for a frame and 0 for an action.
    for (const Step& step : steps)
        count += std::holds_alternative<Frame>(step);
    return count;
}

void Recording::Save(const std::string& path) const
{
    std::ofstream out(path);
    out << "seed " << seed << '\n';
    // Inputs pushed since the last `AddFrame` are still pending, belong to no step and are not
    // written.
    for (const Step& step : steps) {
        if (const auto* action = std::get_if<Action>(&step)) {
            out << "action " << action->name << '\n';
            continue;
        }
        const Frame& frame = std::get<Frame>(step);
        out << "frame " << Exact(frame.seconds) << ' ' << frame.inputs.size() << '\n';
        for (const InputEvent& input : frame.inputs)
            std::visit(Writer{out}, input);
    }
    if (!out)
        Fail("Cannot write the recording " + path);
}

Recording Recording::Load(const std::string& path)
{
    std::ifstream in(path);
    if (!in)
        Fail("Cannot read the recording " + path);
    Recording record;
    std::string line;
    for (size_t number = 1; std::getline(in, line); ++number) {
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        if (kind == "seed") {
            words >> record.seed;
        } else if (kind == "action") {
            record.steps.push_back(Action{});
            words >> std::get<Action>(record.steps.back()).name;
        } else if (kind == "frame") {
            Frame frame;
            frame.seconds = ReadExact(words);
            size_t inputs = 0;
            words >> inputs;
            // The count is tested before reading, so that the line after the last input is left
            // for the outer loop.
            for (; inputs > 0 && std::getline(in, line); --inputs, ++number) {
                std::istringstream input(line);
                frame.inputs.push_back(ReadInput(input));
            }
            if (inputs > 0)
                Fail(path + " ends inside a frame");
            record.steps.push_back(std::move(frame));
        } else if (!kind.empty()) {
            // A blank line has no kind and is passed over.
            Fail(path + ":" + std::to_string(number) + " is no step of a recording");
        }
    }
    return record;
}

void Recording::Play(World& world, const Actions& actions) const
{
    for (const Step& step : steps) {
        if (const auto* action = std::get_if<Action>(&step)) {
            // An unknown name is reported without stopping, and the replay goes on with the next
            // step.
            if (const auto known = actions.find(action->name); known != actions.end())
                known->second();
            else
                ADD_FAILURE() << "The recording asks for an unknown action: " << action->name;
            continue;
        }
        const Frame& frame = std::get<Frame>(step);
        for (const InputEvent& input : frame.inputs)
            Input::Push(input);
        // Inputs are queued and background work is finished before the step, so that the frame
        // does not depend on the timing of threads.
        BackgroundWork::WaitUntilIdle();
        world.Step(frame.seconds);
    }
}

} // namespace orvex
