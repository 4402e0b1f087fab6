/*
 * Turns the fields of one channel into the row of texts the grid shows, and one typed text back
 * into the fields. ChannelRowCells fills a string for each column except Channel; PutChannelCell
 * takes a single column and reports false before it has touched the fields. Both directions read
 * the same word lists, and for tone, step, power, shift and page the position in the list is the
 * value kept in the fields. The order of a list is therefore part of its meaning.
 */
#include "editors/channel_table_cells.h"

#include <utility>

#include "editors/channel_table_words.h"
#include "model/channel_record.h"
#include "platform/headless_dialog.h"  // FirstChars

namespace corvane {
namespace {

// The entries of the editor's lists, as the cells show them.
std::vector<std::string> ToneEntries() {
  std::vector<std::string> entries;
  for (int index = 0; index < kCtcssToneCount; ++index)
    entries.push_back(ToneText(index));
  return entries;
}
const std::vector<std::string>& ToneWords() {
  // Built on the first call and kept, so the reference handed out stays valid for later callers.
  static const std::vector<std::string> words = ToneEntries();
  return words;
}
const std::vector<std::string> kStepWords(kStepTexts.begin(), kStepTexts.end());
const std::vector<std::string> kPowerWords(kPowerTexts.begin(),
                                           kPowerTexts.end());

// The entry at `pos`, empty when there is none.
std::string EntryAt(const std::vector<std::string>& words, int pos) {
  // A negative position must be caught before words[pos], where it would become a huge index.
  return pos >= 0 && pos < static_cast<int>(words.size()) ? words[pos]
                                                          : std::string();
}

// The position of the entry that reads `typed`, or -1; an empty cell names
// no entry.
int EntryIndex(const std::vector<std::string>& words,
               const std::string& typed) {
  const std::string word = TrimmedWord(typed);
  for (std::size_t i = 0; i < words.size(); ++i)
    if (SameWord(words[i], word)) return static_cast<int>(i);
  return -1;
}

// Decode wins over encode: decode alone also gives 2, and putting that word back through
// PutChannelCell sets both flags.
int ToneChoice(const ChannelFields& fields) {
  if (fields.decode) return 2;
  return fields.encode ? 1 : 0;
}

}  // namespace

// Takes its own copy of the fields, so the strings can be moved into the cells.
std::vector<std::string> ChannelRowCells(ChannelFields fields) {
  std::vector<std::string> cells(kTableColumnCount);
  const int shift = fields.shift_mode;
  cells[kColumnReceive] = std::move(fields.receive);
  cells[kColumnShift] = EntryAt(kTableShiftWords, shift);
  // One column serves two fields, chosen by the shift mode; in the remaining modes the cell stays
  // empty.
  if (shift == kShiftMinus || shift == kShiftPlus)
    cells[kColumnOffset] = std::move(fields.shift);
  else if (shift == kShiftSeparateTx)
    cells[kColumnOffset] = std::move(fields.transmit);
  // ToneChoice gives 0 to 2 only, so this list is indexed directly; positions read from the fields
  // go through EntryAt.
  cells[kColumnTone] = kTableToneWords[ToneChoice(fields)];
  cells[kColumnCtcss] = EntryAt(ToneWords(), fields.tone);
  cells[kColumnStep] = EntryAt(kStepWords, fields.step);
  cells[kColumnPower] = EntryAt(kPowerWords, fields.power);
  cells[kColumnSkip] = kTableSkipWords[fields.skip ? 1 : 0];
  cells[kColumnPage] = EntryAt(kTablePageWords, fields.page_mode);
  cells[kColumnName] = std::move(fields.alpha);
  cells[kColumnComment] = std::move(fields.comment);
  return cells;
}

bool PutChannelCell(ChannelFields& fields, int col, const std::string& typed) {
  switch (col) {
    case kColumnReceive:
      fields.receive = FirstChars(typed, kFrequencyFieldChars);
      // Runs after the text is cut to the field's length, so the rules see what the field really
      // holds.
      UpdateFrequencyFields(fields, true);
      return true;
    case kColumnShift: {
      const int shift = WordIndex(kTableShiftWords, typed);
      if (shift < 0) return false;
      ChooseShiftMode(fields, shift);
      return true;
    }
    case kColumnOffset:
      // The mode already in the fields decides where the text goes, so a new Shift has to be put
      // in before its Offset / Transmit text.
      if (fields.shift_mode == kShiftSeparateTx) {
        fields.transmit = FirstChars(typed, kFrequencyFieldChars);
        UpdateFrequencyFields(fields, true);
      } else {
        fields.shift = FirstChars(typed, kShiftFieldChars);
        UpdateFrequencyFields(fields, false);
      }
      return true;
    case kColumnTone: {
      const int tone = WordIndex(kTableToneWords, typed);
      if (tone < 0) return false;
      // Position 0 clears both flags, 1 sets encode alone, 2 sets encode and decode.
      fields.encode = tone >= 1;
      fields.decode = tone == 2;
      return true;
    }
    case kColumnCtcss:
    case kColumnStep:
    case kColumnPower: {
      const std::vector<std::string>& words = col == kColumnCtcss ? ToneWords()
                                              : col == kColumnStep
                                                  ? kStepWords
                                                  : kPowerWords;
      // The position found is itself the stored value: the third entry of the step list puts 2
      // into fields.step.
      const int pos = EntryIndex(words, typed);
      if (pos < 0) return false;
      (col == kColumnCtcss  ? fields.tone
       : col == kColumnStep ? fields.step
                            : fields.power) = pos;
      return true;
    }
    case kColumnSkip: {
      const int skip = WordIndex(kTableSkipWords, typed);
      if (skip < 0) return false;
      fields.skip = skip == 1;
      return true;
    }
    case kColumnPage: {
      const int page = WordIndex(kTablePageWords, typed);
      if (page < 0) return false;
      fields.page_mode = page;
      return true;
    }
    case kColumnName:
      fields.alpha = FirstChars(typed, kAlphaFieldChars);
      return true;
    case kColumnComment:
      fields.comment = FirstChars(typed, kCommentFieldChars);
      return true;
    default:  // the channel's label is not typed
      return false;
  }
}

}  // namespace corvane
