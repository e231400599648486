// Parsing speed of corvane's XML reader next to pugixml, on the same
// documents generated in memory: a large asset project (groups of thousands
// of short Asset elements) and a document of elements with many attributes.
// Each iteration builds a whole tree from the bytes and destroys it again.
// After the usual table a summary gives both throughputs and their ratio.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "text/XML.h"

namespace {

// Makes 120 groups of 250 Asset elements, 30,000 in all, with CRLF line ends; X and Y place
// sprites on a 16-column grid, so asset 17 gets X=16, Y=16.
std::string AssetProjectDocument() {
  constexpr int Groups = 120;
  constexpr int AssetsPerGroup = 250;
  std::string text = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<AssetProject Name=\"Stackraid\">\r\n";
  char line[512];
  for (int group = 0; group < Groups; ++group) {
    std::snprintf(line, sizeof line, "  <Group Name=\"Level%d\" Preload=\"%d\">\r\n", group, group % 2);
    text += line;
    for (int asset = 0; asset < AssetsPerGroup; ++asset) {
      std::snprintf(line, sizeof line,
                    "    <Asset Name=\"Level%d.Sprite%d\" Type=\"2\" File=\"images\\level%d\\sprite%d.tga\" "
                    "X=\"%d\" Y=\"%d\" Width=\"16\" Height=\"16\" ColorKey=\"0xff00ff\"/>\r\n",
                    group, asset, group, asset, (asset % 16) * 16, (asset / 16) * 16);
      text += line;
    }
    text += "  </Group>\r\n";
  }
  text += "</AssetProject>\r\n";
  return text;
}

// Makes 4,000 Component elements of 40 attributes each, 160,000 attribute pairs in all.
std::string ManyAttributesDocument() {
  constexpr int Elements = 4000;
  constexpr int AttributesPerElement = 40;
  std::string text = "<?xml version=\"1.0\"?>\r\n<Screen Name=\"Options\">\r\n";
  char attribute[128];
  for (int element = 0; element < Elements; ++element) {
    text += "  <Component Class=\"Slider\"";
    for (int i = 0; i < AttributesPerElement; ++i) {
      std::snprintf(attribute, sizeof attribute, " Property%d=\"value %d of component %d\"", i, i, element);
      text += attribute;
    }
    text += "/>\r\n";
  }
  text += "</Screen>\r\n";
  return text;
}

struct Document {
  const char* name;
  std::string text;
  // Names the element both parsers must count alike before timing starts.
  const char* repeatedElement;  // counted in both trees to check they agree
};

// A function-local static is built once on first call and lives to the end of the program, so the
// Document pointers passed to the registered benchmarks stay valid.
const std::vector<Document>& Documents() {
  static const std::vector<Document> documents{{"AssetProject", AssetProjectDocument(), "Asset"},
                                               {"ManyAttributes", ManyAttributesDocument(), "Component"}};
  return documents;
}

// Counts matching names among the children and grandchildren of top-level elements only, where
// Component and Asset sit; a failed parse gives 0, which main treats as disagreement.
size_t CorvaneCount(const Document& document) {
  corvane::XML xml(false);
  if (!xml.Parse(document.text.data(), document.text.size())) return 0;
  size_t count = 0;
  for (const auto& top : xml.Elements()) {
    for (const auto& child : top->Children()) {
      for (const auto& grandChild : child->Children()) count += grandChild->GetName() == document.repeatedElement;
      count += child->GetName() == document.repeatedElement;
    }
  }
  return count;
}

// The XPath "//name" selects elements of that name at any depth.
size_t PugixmlCount(const Document& document) {
  pugi::xml_document xml;
  if (!xml.load_buffer(document.text.data(), document.text.size())) return 0;
  return xml.select_nodes((std::string("//") + document.repeatedElement).c_str()).size();
}

// Each iteration creates and destroys a whole tree, so the timing covers both; DoNotOptimize keeps
// the result from being dropped.
void ParseWithCorvane(benchmark::State& state, const Document* document) {
  for (auto _ : state) {
    corvane::XML xml(false);
    if (!xml.Parse(document->text.data(), document->text.size())) state.SkipWithError("parse failed");
    benchmark::DoNotOptimize(xml.Elements().data());
  }
  // Iterations times document bytes produces the bytes_per_second counter that SummaryReporter
  // reads.
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(document->text.size()));
}

void ParseWithPugixml(benchmark::State& state, const Document* document) {
  for (auto _ : state) {
    pugi::xml_document xml;
    if (!xml.load_buffer(document->text.data(), document->text.size())) state.SkipWithError("parse failed");
    benchmark::DoNotOptimize(xml.first_child());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(document->text.size()));
}

// Prints the usual table and keeps each benchmark's best throughput over its
// repetitions for the summary: the one least disturbed by whatever else runs
// on the machine.
class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const auto rate = run.counters.find("bytes_per_second");
      // With only aggregates reported, the medians stand in for the runs.
      const bool measured =
          run.run_type == Run::RT_Iteration || (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median");
      // Errored runs, runs without a rate and aggregates other than the median are left out of the
      // summary.
      if (run.error_occurred || rate == run.counters.end() || !measured) continue;
      // Keyed by registered name, such as "AssetProject/corvane"; a first lookup inserts 0, which
      // any positive rate replaces.
      double& best = megabytesPerSecond_[run.run_name.function_name];
      best = std::max(best, rate->second.value / 1e6);
    }
  }

  // A ratio above 1 means corvane reads more bytes per second; 0.00 is printed when pugixml has no
  // rate.
  void PrintSummary() const {
    std::printf("\n%-16s %14s %14s %16s\n", "document", "corvane MB/s", "pugixml MB/s", "corvane/pugixml");
    for (const Document& document : Documents()) {
      const double ours = Rate(std::string(document.name) + "/corvane");
      const double theirs = Rate(std::string(document.name) + "/pugixml");
      std::printf("%-16s %14.1f %14.1f %16.2f\n", document.name, ours, theirs, theirs > 0 ? ours / theirs : 0.0);
    }
  }

 private:
  // Gives 0 for a benchmark that never reported, such as one left out by a filter flag.
  double Rate(const std::string& name) const {
    const auto found = megabytesPerSecond_.find(name);
    return found == megabytesPerSecond_.end() ? 0.0 : found->second;
  }

  std::map<std::string, double> megabytesPerSecond_;
};

}  // namespace

int main(int argc, char** argv) {
  // Both parsers must find the same nonzero count before anything is registered; otherwise the
  // program exits with 1 and no timing runs.
  for (const Document& document : Documents()) {
    const size_t ours = CorvaneCount(document);
    const size_t theirs = PugixmlCount(document);
    std::printf("%s: %.2f MB, %zu <%s> elements (pugixml: %zu)\n", document.name, document.text.size() / 1e6, ours,
                document.repeatedElement, theirs);
    if (ours == 0 || ours != theirs) {
      std::fprintf(stderr, "the parsers disagree on %s\n", document.name);
      return 1;
    }
    // Repeated: the summary takes the best of the repetitions.
    for (auto* benchmark :
         {benchmark::RegisterBenchmark((std::string(document.name) + "/corvane").c_str(), ParseWithCorvane, &document),
          benchmark::RegisterBenchmark((std::string(document.name) + "/pugixml").c_str(), ParseWithPugixml, &document)}) {
      // Seven repetitions per benchmark, reported in milliseconds.
      benchmark->Unit(benchmark::kMillisecond)->Repetitions(7);
    }
  }
  // Initialize runs after registration and takes the benchmark flags out of argv; any argument
  // still left ends the program with 1.
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // The summary is printed once every run has passed through ReportRuns.
  reporter.PrintSummary();
  benchmark::Shutdown();
  return 0;
}
