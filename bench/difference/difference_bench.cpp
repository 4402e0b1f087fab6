// Times the difference of two full documents, every channel of both Sides
// changed, against reading one radio file held in memory (the checks and
// the copy of Open), in the same run, and prints the ratios:
//
//   compare: what differs (the items and the offsets outside the fields)
//   words:   the same with the lines worded, as Compare With shows them
//
// against two readings of the same file: its bytes already in memory (the
// checks and the copy alone), and the file itself, held in the page cache
// (open, read, checks, close), as File > Open reads it.
//
// Each figure is the best of several rounds of many repetitions, so that a
// busy machine shows in neither side of a ratio alone.
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "../full_document.h"
#include "document/radio_doc.h"
#include "document/rdf_file.h"
#include "model/channel_record.h"
#include "model/channel_slots.h"
#include "model/channel_summary.h"
#include "model/document_difference.h"
#include "model/general_settings.h"
#include "model/new_document.h"

namespace corvane {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRounds = 7;
constexpr int kRepetitions = 20000;

// The full document with its channel summary built, as an opened file has.
RadioDoc SummarisedFullDocument() {
  RadioDoc doc = FullDocument();
  BuildChannelSummary(doc);
  return doc;
}

// Every channel changed: its frequency, tone and name.
RadioDoc EveryChannelChanged(RadioDoc doc) {
  for (Side side : {Side::kLeft, Side::kRight}) {
    for (int ch = 1; ch <= ChannelCount(doc); ++ch) {
      std::uint8_t* r = ChannelRecordAt(doc, side, ch);
      SetRxFrequency(r, RxFrequency(r) + 1000);
      SetToneMode(r, static_cast<ToneMode>((ch + 1) % 3));
      SetAlphaText(doc, ChannelIndex(side, ch), "NEW" + std::to_string(ch));
    }
  }
  RefreshOperatingChannels(doc);
  BuildChannelSummary(doc);
  return doc;
}

// Nanoseconds per call of `work`, the best round.
double BestNanoseconds(const std::function<void()>& work) {
  double best = 1e300;
  for (int round = 0; round < kRounds; ++round) {
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < kRepetitions; ++i) work();
    const double ns =
        std::chrono::duration<double, std::nano>(Clock::now() - start).count() /
        kRepetitions;
    best = std::min(best, ns);
  }
  return best;
}

int Run() {
  char folder_template[] = "/tmp/difference-bench-XXXXXX";
  const char* folder = mkdtemp(folder_template);
  if (folder == nullptr) return 1;
  const std::string path = std::string(folder) + "/memory.rdf";
  const RadioDoc before = SummarisedFullDocument();
  if (!WriteRdfFile(before, path).ok()) return 1;
  const RadioDoc after = EveryChannelChanged(before);
  const std::vector<std::uint8_t> file(before.bytes.begin(),
                                       before.bytes.end());
  const std::string name = "memory.rdf";

  static RadioDoc target;
  std::size_t sink = 0;
  const double parse = BestNanoseconds([&] {
    sink += ReadRdfBytes(target, file.data(), file.size(), name).ok();
    sink += target.bytes[sink % kRadioDocSize];
  });
  const double read_file =
      BestNanoseconds([&] { sink += ReadRdfFile(target, path).ok(); });
  std::remove(path.c_str());
  rmdir(folder);
  std::size_t items = 0;
  const double compare = BestNanoseconds([&] {
    const DocumentDifference d =
        CompareDocuments(before, after, CompareScope::kDocument);
    items = d.items.size();
    sink += items;
  });
  std::size_t lines = 0;
  const double words = BestNanoseconds([&] {
    lines = DescribeDifference(before, after, CompareScope::kDocument).size();
    sink += lines;
  });

  std::printf("read one radio file from memory: %8.0f ns\n", parse);
  std::printf("read one cached radio file:      %8.0f ns\n", read_file);
  std::printf("compare two full documents:      %8.0f ns (%zu items)\n",
              compare, items);
  std::printf("compare and word the lines:      %8.0f ns (%zu lines)\n", words,
              lines);
  std::printf("ratio compare / read: %.2f\n", compare / parse);
  std::printf("ratio words / read:   %.2f\n", words / parse);
  std::printf("ratio compare / cached file read: %.2f\n", compare / read_file);
  std::printf("ratio words / cached file read:   %.2f\n", words / read_file);
  return sink == 0 ? 1 : 0;
}

}  // namespace
}  // namespace corvane

int main() { return corvane::Run(); }
