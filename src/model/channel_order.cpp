/*
 * Sorts chosen regular channels of one Side in place and finds channels of a Side that are
 * programmed alike. The sort takes a SortValue for each place before anything moves, orders those
 * values in memory and then carries the order out through SwapChannels, so record, texts and flags
 * travel together. The duplicate search only reads the document: it groups channels under a key of
 * receive frequency, shift, offset and tone and returns the groups with more than one member.
 */
#include "model/channel_order.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "model/channel_record.h"
#include "model/channel_slots.h"
#include "model/entry_text.h"
#include "model/tone_mode.h"

namespace corvane {
namespace {

// The cast to unsigned char is needed because toupper is undefined for negative char values. For a
// text of spaces alone, find_last_not_of gives npos, npos + 1 wraps to 0 and the whole text is
// erased.
std::string Folded(std::string text) {
  for (char& c : text)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// What a channel is sorted by: free last, an empty text after the others.
struct SortValue {
  bool free = true;
  bool empty = true;
  std::int32_t receive = 0;
  std::string text;

  // The first differing field decides. Two free channels compare equal, so the stable sort leaves
  // them in their old order.
  bool operator<(const SortValue& other) const {
    if (free != other.free) return other.free;
    if (empty != other.empty) return other.empty;
    if (receive != other.receive) return receive < other.receive;
    return text < other.text;
  }
};

SortValue ValueOf(const RadioDoc& doc, Side side, int channel,
                  ChannelSortKey key) {
  SortValue value;
  const std::uint8_t* record = ChannelRecordAt(doc, side, channel);
  if (record == nullptr || !IsChannelProgrammed(doc, side, channel))
    return value;
  value.free = false;
  const int index = ChannelIndex(side, channel);
  switch (key) {
    case ChannelSortKey::kReceive:
      value.empty = false;
      value.receive = RxFrequency(record);
      break;
    case ChannelSortKey::kName:
      value.text = Folded(EntryText(AlphaTextAt(doc, index), kAlphaTextSize));
      value.empty = value.text.empty();
      break;
    case ChannelSortKey::kComment:
      value.text =
          Folded(EntryText(ChannelCommentAt(doc, index), kChannelCommentSize));
      value.empty = value.text.empty();
      break;
  }
  return value;
}

}  // namespace

void SortChannels(RadioDoc& doc, Side side, const std::vector<int>& channels,
                  ChannelSortKey key) {
  std::vector<int> places;
  for (int channel : channels)
    if (channel >= 1 && channel <= LastRegularChannel(doc))
      places.push_back(channel);
  // A channel given twice must count once; otherwise it would hold two places in the exchange
  // below.
  std::sort(places.begin(), places.end());
  places.erase(std::unique(places.begin(), places.end()), places.end());

  std::vector<std::pair<SortValue, int>> values;
  for (int channel : places)
    values.emplace_back(ValueOf(doc, side, channel, key), channel);
  std::stable_sort(
      values.begin(), values.end(),
      [](const auto& a, const auto& b) { return a.first < b.first; });

  // held[i]: the channel whose contents stand at places[i] now.
  std::vector<int> held = places;
  // Places before i are final, so the search starts at i. With places 3, 5, 8 and wanted order 8,
  // 3, 5, swapping 3 and 8 gives held 8, 5, 3; swapping 5 and 8 then gives 8, 3, 5.
  for (std::size_t i = 0; i < places.size(); ++i) {
    const int wanted = values[i].second;
    const auto at = std::find(held.begin() + i, held.end(), wanted);
    const std::size_t j = static_cast<std::size_t>(at - held.begin());
    if (j == i) continue;
    SwapChannels(doc, side, places[i], places[j]);
    std::swap(held[i], held[j]);
  }
}

std::vector<int> DuplicateChannels(const RadioDoc& doc, Side side) {
  using Key = std::tuple<std::int32_t, int, std::int32_t, int, int>;
  std::map<Key, std::vector<int>> alike;
  // The count takes in the scan-limit channels, so they can be duplicates too, though SortChannels
  // leaves them alone.
  const int count = ChannelCount(doc);
  for (int channel = 1; channel <= count; ++channel) {
    const std::uint8_t* record = ChannelRecordAt(doc, side, channel);
    if (record == nullptr || !IsChannelProgrammed(doc, side, channel)) continue;
    const int shift = ShiftMode(record);
    // A simplex channel has no offset, a channel without a tone no tone.
    const std::int32_t offset = shift == kShiftSimplex ? 0 : OffsetOrTx(record);
    const int mode = static_cast<int>(ToneModeOf(record));
    const int tone =
        ToneModeOf(record) == ToneMode::kNone ? 0 : ToneIndex(record);
    alike[Key{RxFrequency(record), shift, offset, mode, tone}].push_back(
        channel);
  }
  std::vector<int> duplicates;
  for (const auto& [key, channels] : alike)
    if (channels.size() > 1)
      duplicates.insert(duplicates.end(), channels.begin(), channels.end());
  // The map runs in key order, so the channel numbers still have to be put in ascending order.
  std::sort(duplicates.begin(), duplicates.end());
  return duplicates;
}

}  // namespace corvane
