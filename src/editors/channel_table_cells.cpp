#include "editors/channel_table_cells.h"

#include <cctype>
#include <utility>

#include "model/channel_record.h"
#include "platform/headless_dialog.h"  // FirstChars

namespace corvane {
namespace {

// How the grid names the editor's choices, indexed as the editor's radio
// buttons and check boxes are.
const std::vector<std::string> kShiftWords = {"simplex", "minus", "plus",
                                              "separate transmit"};
const std::vector<std::string> kToneWords = {"none", "encode", "tone squelch"};
const std::vector<std::string> kPageWords = {"none", "page", "trigger page",
                                             "code", "CTCSS bell"};
const std::vector<std::string> kSkipWords = {"", "skip"};

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool SameWord(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

// The position of `typed` among `words` (an empty cell is the first), or -1.
int WordIndex(const std::vector<std::string>& words, const std::string& typed) {
  const std::string word = Trimmed(typed);
  if (word.empty()) return 0;
  for (std::size_t i = 0; i < words.size(); ++i)
    if (SameWord(words[i], word)) return static_cast<int>(i);
  return -1;
}

// The entries of the editor's lists, as the cells show them.
std::vector<std::string> ToneEntries() {
  std::vector<std::string> entries;
  for (int index = 0; index < kCtcssToneCount; ++index)
    entries.push_back(ToneText(index));
  return entries;
}
const std::vector<std::string>& ToneWords() {
  static const std::vector<std::string> words = ToneEntries();
  return words;
}
const std::vector<std::string> kStepWords(kStepTexts.begin(), kStepTexts.end());
const std::vector<std::string> kPowerWords(kPowerTexts.begin(),
                                           kPowerTexts.end());

// The entry at `pos`, empty when there is none.
std::string EntryAt(const std::vector<std::string>& words, int pos) {
  return pos >= 0 && pos < static_cast<int>(words.size()) ? words[pos]
                                                          : std::string();
}

// The position of the entry that reads `typed`, or -1; an empty cell names
// no entry.
int EntryIndex(const std::vector<std::string>& words,
               const std::string& typed) {
  const std::string word = Trimmed(typed);
  for (std::size_t i = 0; i < words.size(); ++i)
    if (SameWord(words[i], word)) return static_cast<int>(i);
  return -1;
}

int ToneChoice(const ChannelFields& fields) {
  if (fields.decode) return 2;
  return fields.encode ? 1 : 0;
}

}  // namespace

std::vector<std::string> ChannelRowCells(ChannelFields fields) {
  std::vector<std::string> cells(kTableColumnCount);
  const int shift = fields.shift_mode;
  cells[kColumnReceive] = std::move(fields.receive);
  cells[kColumnShift] = EntryAt(kShiftWords, shift);
  if (shift == kShiftMinus || shift == kShiftPlus)
    cells[kColumnOffset] = std::move(fields.shift);
  else if (shift == kShiftSeparateTx)
    cells[kColumnOffset] = std::move(fields.transmit);
  cells[kColumnTone] = kToneWords[ToneChoice(fields)];
  cells[kColumnCtcss] = EntryAt(ToneWords(), fields.tone);
  cells[kColumnStep] = EntryAt(kStepWords, fields.step);
  cells[kColumnPower] = EntryAt(kPowerWords, fields.power);
  cells[kColumnSkip] = kSkipWords[fields.skip ? 1 : 0];
  cells[kColumnPage] = EntryAt(kPageWords, fields.page_mode);
  cells[kColumnName] = std::move(fields.alpha);
  cells[kColumnComment] = std::move(fields.comment);
  return cells;
}

bool PutChannelCell(ChannelFields& fields, int col, const std::string& typed) {
  switch (col) {
    case kColumnReceive:
      fields.receive = FirstChars(typed, kFrequencyFieldChars);
      UpdateFrequencyFields(fields, true);
      return true;
    case kColumnShift: {
      const int shift = WordIndex(kShiftWords, typed);
      if (shift < 0) return false;
      ChooseShiftMode(fields, shift);
      return true;
    }
    case kColumnOffset:
      if (fields.shift_mode == kShiftSeparateTx) {
        fields.transmit = FirstChars(typed, kFrequencyFieldChars);
        UpdateFrequencyFields(fields, true);
      } else {
        fields.shift = FirstChars(typed, kShiftFieldChars);
        UpdateFrequencyFields(fields, false);
      }
      return true;
    case kColumnTone: {
      const int tone = WordIndex(kToneWords, typed);
      if (tone < 0) return false;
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
      const int pos = EntryIndex(words, typed);
      if (pos < 0) return false;
      (col == kColumnCtcss  ? fields.tone
       : col == kColumnStep ? fields.step
                            : fields.power) = pos;
      return true;
    }
    case kColumnSkip: {
      const int skip = WordIndex(kSkipWords, typed);
      if (skip < 0) return false;
      fields.skip = skip == 1;
      return true;
    }
    case kColumnPage: {
      const int page = WordIndex(kPageWords, typed);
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
