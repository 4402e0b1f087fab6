// Channel operations over a range of a Side that the channel table offers:
// sorting the channels of a range among themselves, and finding channels
// that program the same thing.
#pragma once

#include <vector>

#include "document/radio_doc.h"
#include "model/side.h"

namespace corvane {

enum class ChannelSortKey { kReceive, kName, kComment };

// The channels of `channels` change places so that their contents stand in
// order of `key` (programmed channels first, those without a name or
// comment after the others, ties in their old order); each moves whole,
// record, name, comment and skip. Only regular channels take part: the
// scan-limit channels L1..U2 never move, nor does any channel outside
// `channels`.
void SortChannels(RadioDoc& doc, Side side, const std::vector<int>& channels,
                  ChannelSortKey key);

// The programmed channels of `side` that another channel of the Side
// duplicates: the same receive frequency, shift, offset (or transmit
// frequency) and tone. Ascending.
std::vector<int> DuplicateChannels(const RadioDoc& doc, Side side);

}  // namespace corvane
