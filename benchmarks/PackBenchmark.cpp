/*
 * Times how long it takes to pack the content again after one screen out of 250 has been edited.
 * The content is borrowed into a workshop, the screens are added and everything is packed once,
 * untimed. Each iteration then rewrites the first screen and packs again.
 */
#include "benchmarks/Compare.h"
#include "support/Workshop.h"

#include <chrono>

namespace orvex {
namespace {

constexpr int TemplateCount = 250;

// Shared by all the screens: the row's slot takes the buttons that a screen puts inside it.
constexpr std::string_view Parts = R"(<Content folder="Bench">
  <Define name="BenchButton" text="">
    <Node component="Image Button" size="200 64" sprite="010_Bundles/Icon/Post/post_icon_gold.png">
      <Node component="Label" text="$text" anchor="fill" margin="8"/>
    </Node>
  </Define>
  <Define name="BenchRow" title="">
    <RowLayout gap="8"><Node component="Label" text="$title" grow="1"/><Slot/></RowLayout>
  </Define>
</Content>)";

/// About 200 nodes.
void WriteScreen(const Workshop& workshop, int number, int edition)
{
    const std::string name = "Screen" + std::to_string(number);
    // A row is a layout, a title and four buttons of two nodes each, ten in all, so 20 rows make
    // 200 nodes. The edition is part of every title.
    workshop.Write("content/bench/" + name + ".xml",
                   "<Content folder='Bench'><Template name='" + name + "'><ColumnLayout size='800 600'>" +
                       "<BenchRow count='20' title='Row $n of " + std::to_string(edition) + "'>" +
                       "<BenchButton count='4' text='Buy $n'/></BenchRow></ColumnLayout></Template></Content>");
}

void RepackAfterAnEdit(benchmark::State& state)
{
    const World world;
    const Workshop workshop(world);
    workshop.Borrow("content");
    workshop.Borrow("config");
    workshop.Write("content/bench/Parts.xml", Parts);
    for (int number = 0; number < TemplateCount; ++number)
        WriteScreen(workshop, number, 0);
    // Content that does not pack ends the benchmark here, with the first error as its message.
    if (const pack::Outcome first = workshop.Pack(true); !first.errors.empty())
        return state.SkipWithError(first.errors.front().ToString().c_str());

    int edition = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // A new edition each time makes the file's text really differ from the last one packed;
        // the first pack had edition 0.
        WriteScreen(workshop, 0, ++edition);
        workshop.Pack(true);
    }
    state.counters["seconds"] =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / edition;
    state.counters["seconds limit"] = 3;
}

MEASURE("Repack the content and 250 more screens after editing one", RepackAfterAnEdit);

} // namespace
} // namespace orvex
