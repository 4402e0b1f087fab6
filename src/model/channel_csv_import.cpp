/*
 * Turns the bytes of a channel list into channel records. The text is decoded, the header line
 * settles the separator and the columns, and then a RowReader of its own handles each row that is
 * not blank. A row gives either a whole channel, with notes on what had to be changed, or a single
 * refusal. Frequencies are read first, because they fill the record with its defaults and settle
 * the band on which the default step depends. Location is not among the columns read, so channels
 * are returned in file order without a number.
 */
#include "model/channel_csv_import.h"

#include <cstdlib>
#include <map>
#include <optional>
#include <set>

#include "model/channel_csv_format.h"
#include "model/channel_slots.h"
#include "model/csv_encoding.h"
#include "model/csv_text.h"
#include "model/display_text.h"
#include "model/frequency.h"
#include "model/new_document.h"
#include "model/utf8_text.h"
#include "platform/translation.h"

namespace corvane {
namespace {

// One byte of each entry is left for the closing NUL.
constexpr std::size_t kNameMaxBytes = kAlphaTextSize - 1;
constexpr std::size_t kCommentMaxBytes = kChannelCommentSize - 1;

// Only ASCII letters change, so the bytes of UTF-8 characters pass through intact.
std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
    text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
    text.remove_suffix(1);
  return text;
}

std::string Quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

// Line breaks and other control characters of a name or comment become
// spaces: the radio's fields hold one line.
std::string OneLine(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    // Where char is signed, the bytes of UTF-8 characters are negative and would pass the test for
    // control characters; the cast prevents that.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) c = ' ';
  }
  return out;
}

// The document is built on the first call and then kept, so the returned pointer stays valid for
// later rows and imports.
const std::uint8_t* BaseRecord() {
  // Every imported record starts from the radio's own default record, so
  // that the bits no field names are those the radio keeps.
  static const RadioDoc fresh = [] {
    RadioDoc doc;
    InitRadioDoc(doc);
    return doc;
  }();
  return ChannelRecordAt(fresh, Side::kLeft, 1);
}

// The defaults a new channel of the band gets on the radio.
const BandDefault& FactoryDefault(int band) {
  // This is a set of its own, not the one BandDefaults() hands out for changing, so the same file
  // imports the same way whatever the program's current defaults are.
  static const BandDefaultSet factory;
  return factory.band[band];
}

// The columns the rows are read from.
constexpr const char* kReadColumns[] = {
    "Frequency", "Duplex", "Offset", "Mode", "Tone", "rToneFreq",
    "cToneFreq", "TStep",  "Power",  "Skip", "Name", "Comment"};

// The columns of the header line, by lower-case name. A name given twice
// is read from its first column.
class Columns {
 public:
  // Names are matched without regard to case or surrounding blanks. Columns without a name are
  // passed over but still count towards the positions of the others.
  explicit Columns(const std::vector<std::string>& header) {
    for (std::size_t i = 0; i < header.size(); ++i) {
      const std::string name = Lower(Trimmed(header[i]));
      if (name.empty()) continue;
      if (index_.count(name) == 0)
        index_[name] = i;
      else
        repeated_.insert(name);
    }
  }
  bool Has(const char* name) const { return index_.count(Lower(name)) != 0; }
  // The row's field of the column, trimmed; empty when the column or the
  // field is missing.
  std::string_view Field(const CsvRecord& row, const char* name) const {
    // A row may be shorter than the header; the columns past its end read as empty. The result
    // points into `row`, which must outlive it.
    const auto found = index_.find(Lower(name));
    if (found == index_.end() || found->second >= row.fields.size()) return {};
    return Trimmed(row.fields[found->second]);
  }
  // A note for every column the rows are read from that the header names
  // more than once.
  void NoteRepeated(const CsvRecord& header,
                    std::vector<CsvRowNote>& notes) const {
    // Going through the columns that are read, not through `repeated_`, keeps quiet about repeated
    // columns that have no effect, such as URCALL.
    for (const char* column : kReadColumns) {
      const std::string name = Lower(column);
      if (repeated_.count(name) == 0) continue;
      const std::size_t first = index_.at(name);
      notes.push_back({header.line, true,
                       TrFormat("the column %s is named more than once: the "
                                "first, column %d, is read",
                                Quoted(Trimmed(header.fields[first])),
                                static_cast<int>(first + 1))});
    }
  }

 private:
  std::map<std::string, std::size_t> index_;
  std::set<std::string> repeated_;
};

// Rows of nothing but separators and blanks count as empty too.
bool IsEmptyRow(const CsvRecord& row) {
  for (const std::string& field : row.fields)
    if (!Trimmed(field).empty()) return false;
  return true;
}

// Reads one row; notes go to `notes`, a refusal ends the row.
class RowReader {
 public:
  // With `decimal_comma`, "145,500" is a number as "145.500" is.
  RowReader(const Columns& columns, const CsvRecord& row, bool decimal_comma,
            const BandLimitSet& limits, std::vector<CsvRowNote>& notes)
      : columns_(columns),
        row_(row),
        decimal_comma_(decimal_comma),
        limits_(limits),
        notes_(notes) {}

  // ReadFrequencies has to come first: it copies the default record over the whole of this one,
  // which would undo anything set before, and it sets the band for ReadStep. After the mode no
  // step refuses the row, so what remains can only add notes.
  std::optional<CsvChannel> Read() {
    if (row_.unclosed_quote) return Refuse(Tr("a quoted field is not closed"));
    if (!ReadFrequencies()) return std::nullopt;
    if (!ReadMode()) return std::nullopt;
    ReadTone();
    ReadStep();
    ReadPower();
    ReadTexts();
    std::uint8_t* record = channel_.record.data();
    // Only "S" in either case sets the skip; other text counts like an empty field, without a
    // note.
    SetSkipScan(record, Lower(Field("Skip")) == "s");
    SetHasAlphaTag(record, false);
    SetPageMode(record, 0);
    // In units of 10 Hz a remainder by 100 means the value is not a whole number of kilohertz:
    // 146.5125 MHz is 14651250, leaves 50 and gives 3, while 146.520 MHz leaves 0. The test reads
    // the stored values, so it must follow ReadFrequencies.
    SetSplinterFlag(
        record,
        (RxFrequency(record) % 100 != 0 || OffsetOrTx(record) % 100 != 0) ? 3
                                                                          : 0);
    channel_.line = row_.line;
    // The notes on changes are handed over only here; a refused row returns earlier and drops
    // them, leaving just its refusal.
    notes_.insert(notes_.end(), changes_.begin(), changes_.end());
    return channel_;
  }

 private:
  std::string_view Field(const char* name) const {
    return columns_.Field(row_, name);
  }

  std::optional<CsvNumber> Decimal(std::string_view text, int decimals) const {
    if (!decimal_comma_ || text.find(',') == std::string_view::npos)
      return ParseCsvDecimal(text, decimals);
    // Every comma becomes a point, so a text with both marks, such as "1,234.5", ends up with two
    // points and is refused as a number.
    std::string point(text);
    for (char& c : point)
      if (c == ',') c = '.';
    return ParseCsvDecimal(point, decimals);
  }

  // The refusal goes straight into the shared notes. Returning nullopt lets a caller whose result
  // is optional refuse and return in one statement.
  std::nullopt_t Refuse(const std::string& reason) {
    notes_.push_back({row_.line, false, reason});
    return std::nullopt;
  }
  // A change is reported only when the row is imported.
  void Note(const std::string& reason) {
    changes_.push_back({row_.line, true, reason});
  }

  // A frequency of the row in 10 Hz units on the 500 Hz grid, or a refusal
  // naming `what`.
  std::optional<std::int32_t> Frequency(std::string_view text,
                                        const char* what) {
    if (text.empty()) {
      Refuse(TrFormat("no %s", Tr(what)));
      return std::nullopt;
    }
    // Five decimals of a megahertz make the unit 10 Hz, the one the record uses.
    const std::optional<CsvNumber> number = Decimal(text, 5);
    if (!number) {
      Refuse(TrFormat("%s %s is not a number", Tr(what), Quoted(text)));
      return std::nullopt;
    }
    // This test also comes before the narrowing to 32 bits, which a larger number might not
    // survive.
    if (number->scaled > kLargestRecordValue) {
      Refuse(TrFormat("%s %s MHz is outside the bands of the FT-51", Tr(what),
                      std::string(text)));
      return std::nullopt;
    }
    const auto exact = static_cast<std::int32_t>(number->scaled);
    const std::int32_t value = RoundToGrid(exact);
    // Digits beyond 10 Hz are already gone from `exact`, so the parser's own flag is needed as
    // well: "146.520001" gives 14652000, which is on the grid, yet it is noted.
    if (value != exact || !number->exact)
      Note(TrFormat("%s %s MHz taken as %s MHz (500 Hz steps)", Tr(what),
                    std::string(text), FormatFrequency(value)));
    return value;
  }

  // Whatever is not UHF counts as VHF, so the frequency must have passed InBands first.
  int BandOf(std::int32_t rx) const {
    return IsUhf(rx, limits_) ? kBandUhf : kBandVhf;
  }

  bool InBands(std::int32_t value) {
    return IsVhf(value, limits_) || IsUhf(value, limits_);
  }

  // Works out the receive and transmit frequencies and the shift, and writes them to the record
  // only when nothing has been refused. `offset` is what the record will store, `tx` what the band
  // check needs; they agree only for a separate transmit frequency.
  bool ReadFrequencies() {
    const std::optional<std::int32_t> rx =
        Frequency(Field("Frequency"), TrLater("receive frequency"));
    if (!rx) return false;
    if (!InBands(*rx)) {
      Refuse(
          TrFormat("receive frequency %s MHz is outside the bands of the "
                   "FT-51",
                   CsvMegahertz(*rx)));
      return false;
    }
    const std::string duplex = Lower(Field("Duplex"));
    const std::string_view offset_text = Field("Offset");
    int shift = kShiftSimplex;
    std::int32_t offset = FactoryDefault(BandOf(*rx)).shift;
    std::int32_t tx = *rx;
    if (duplex.empty()) {
      // A simplex channel keeps the repeater shift the editor proposes; a
      // usable offset of the row is kept as that shift.
      const std::optional<CsvNumber> number = Decimal(offset_text, 5);
      // Empty, zero, unreadable or too large text leaves the band's default shift in place without
      // a note, since a simplex channel does not transmit with it. The upper limit is tested
      // before the cast to 32 bits.
      if (number && number->scaled > 0 && number->scaled <= kLargestRecordValue)
        offset = RoundToGrid(static_cast<std::int32_t>(number->scaled));
    } else if (duplex == "+" || duplex == "-") {
      const std::optional<std::int32_t> value =
          Frequency(offset_text, TrLater("offset"));
      if (!value) return false;
      offset = *value;
      shift = duplex == "+" ? kShiftPlus : kShiftMinus;
      // With 146.94 MHz, "-" and an offset of 0.6 this is 14694000 - 60000 = 14634000, that is
      // 146.34 MHz.
      tx = shift == kShiftPlus ? *rx + offset : *rx - offset;
    } else if (duplex == "split") {
      const std::optional<std::int32_t> value =
          Frequency(offset_text, TrLater("transmit frequency"));
      if (!value) return false;
      shift = kShiftSeparateTx;
      // For a split channel the Offset column holds the transmit frequency itself, and the record
      // stores it in the same place as an offset.
      offset = *value;
      tx = *value;
    } else if (duplex == "off") {
      Refuse(
          Tr("duplex \"off\" (transmit inhibited) is not available on the "
             "FT-51"));
      return false;
    } else {
      Refuse(TrFormat("duplex %s is not known", Quoted(Field("Duplex"))));
      return false;
    }
    // Either band will do, so transmitting in the other band than the receiver's is accepted. A
    // minus offset larger than the receive frequency makes `tx` negative; the message then shows
    // zero.
    if (!InBands(tx)) {
      Refuse(
          TrFormat("transmit frequency %s MHz is outside the bands of the "
                   "FT-51",
                   CsvMegahertz(tx < 0 ? 0 : tx)));
      return false;
    }
    // Too wide a spacing is only noted; the row is still imported with the values it gives.
    if (std::abs(*rx - tx) > kLargestTransmitOffset)
      Note(
          Tr("transmit offset greater than 99.95 MHz is not supported by the "
             "FT-51"));
    std::uint8_t* record = channel_.record.data();
    // The copy replaces the whole record, so the setters have to come after it.
    std::copy(BaseRecord(), BaseRecord() + kChannelRecordSize, record);
    SetRxFrequency(record, *rx);
    SetOffsetOrTx(record, offset);
    SetShiftMode(record, shift);
    band_ = BandOf(*rx);
    return true;
  }

  bool ReadMode() {
    // An empty or missing mode means FM.
    const std::string mode = Lower(Field("Mode"));
    bool am = false;
    if (mode == "am") {
      am = true;
    } else if (mode == "nfm") {
      Note(Tr("mode NFM taken as FM"));
    } else if (!mode.empty() && mode != "fm") {
      Refuse(TrFormat("mode %s is not available on the FT-51",
                      std::string(Field("Mode"))));
      return false;
    }
    SetAmReceive(channel_.record.data(), am);
    return true;
  }

  // The table index of a tone column, or a note why the tone is dropped.
  std::optional<int> TableTone(const char* column) {
    // A list without this column is taken to mean 88.5 Hz, the value the format writes for an
    // unused tone. A column that is there but empty is not a number, and the tone is dropped.
    const std::string_view text =
        columns_.Has(column) ? Field(column) : std::string_view("88.5");
    const std::optional<CsvNumber> number = Decimal(text, 2);
    if (!number) {
      Note(TrFormat("imported without tone: tone %s is not a number",
                    Quoted(text)));
      return std::nullopt;
    }
    // Two decimals give hundredths of a hertz, the table counts tenths: "88.5" is 8850 and is
    // looked up as 885, while "88.55" is 8855 and fits no entry. The limit of 1000 Hz keeps the
    // result within 16 bits.
    const int index =
        (number->exact && number->scaled % 10 == 0 && number->scaled < 100000)
            ? ToneIndexOf(static_cast<std::uint16_t>(number->scaled / 10))
            : -1;
    if (index < 0)
      Note(
          TrFormat("imported without tone: %s Hz is not a CTCSS tone of the "
                   "FT-51",
                   std::string(text)));
    if (index < 0) return std::nullopt;
    return index;
  }

  void ReadTone() {
    std::uint8_t* record = channel_.record.data();
    // Setting no tone first means that each early return below leaves a usable channel without
    // tone.
    SetToneMode(record, ToneMode::kNone);
    const std::string tone = Lower(Field("Tone"));
    if (tone.empty()) {
      // The tone kept for a channel without tone, when it is one the radio
      // has; silently the default otherwise.
      const std::optional<CsvNumber> number = Decimal(Field("rToneFreq"), 2);
      if (number && number->exact && number->scaled % 10 == 0 &&
          number->scaled < 100000) {
        const int index =
            ToneIndexOf(static_cast<std::uint16_t>(number->scaled / 10));
        if (index >= 0) SetToneIndex(record, index);
      }
      return;
    }
    ToneMode mode = ToneMode::kNone;
    const char* column = nullptr;
    // The pairing of mode and column is the one the export writes: rToneFreq for a tone that is
    // only sent, cToneFreq for one that is also needed to open the squelch.
    if (tone == "tone") {
      mode = ToneMode::kEncode;
      column = "rToneFreq";
    } else if (tone == "tsql") {
      mode = ToneMode::kEncodeDecode;
      column = "cToneFreq";
    } else if (tone == "dtcs" || tone == "dtcs-r" || tone == "tsql-r" ||
               tone == "cross") {
      Note(TrFormat("imported without tone: %s is not available on the FT-51",
                    std::string(Field("Tone"))));
      return;
    } else {
      Note(TrFormat("imported without tone: tone mode %s is not known",
                    Quoted(Field("Tone"))));
      return;
    }
    const std::optional<int> index = TableTone(column);
    // Without a usable tone the mode stays off as well; otherwise the channel would work with a
    // tone the row never named.
    if (!index) return;
    SetToneIndex(record, *index);
    SetToneMode(record, mode);
  }

  void ReadStep() {
    const int fallback = FactoryDefault(band_).step;
    std::uint8_t* record = channel_.record.data();
    // The band's default goes in first, so an empty or unreadable step leaves a valid one.
    SetStepIndex(record, fallback);
    const std::string_view text = Field("TStep");
    if (text.empty()) return;
    const std::optional<CsvNumber> number = Decimal(text, 2);
    if (!number) {
      Note(TrFormat("step %s is not a number: %s taken", Quoted(text),
                    Tr(kStepTexts[fallback])));
      return;
    }
    int nearest = 0;
    for (int i = 1; i < kStepCount; ++i) {
      // Only a smaller distance replaces the choice, so a tie goes to the smaller step: 17.5 kHz
      // is 250 away from both 1500 and 2000 and becomes 15 kHz.
      if (std::llabs(number->scaled - kStepHundredthsKhz[i]) <
          std::llabs(number->scaled - kStepHundredthsKhz[nearest]))
        nearest = i;
    }
    SetStepIndex(record, nearest);
    if (!number->exact || number->scaled != kStepHundredthsKhz[nearest])
      Note(TrFormat("step %s kHz taken as %s", std::string(text),
                    Tr(kStepTexts[nearest])));
  }

  // Power as a choice name of the radio, a level word, or watts.
  std::optional<int> PowerChoiceOf(std::string_view text) const {
    std::string key;
    for (char c : Lower(text))
      if (c != ' ') key += c;
    // The radio's own names are tried before words and watts, because those are what the export
    // writes. Case and spaces do not count on either side.
    for (int i = 0; i < kPowerChoiceCount; ++i) {
      std::string name;
      for (char c : Lower(kPowerTexts[i]))
        if (c != ' ') name += c;
      if (key == name) return i;
    }
    if (key == "low") return 1;
    if (key == "mid" || key == "medium") return 3;
    // "2.5 W" has become "2.5w" by now and loses its last letter to be read as a number; a lone
    // "W" leaves nothing and is unknown.
    if (!key.empty() && key.back() == 'w') key.pop_back();
    const std::optional<CsvNumber> watts = Decimal(key, 2);
    if (!watts) return std::nullopt;
    const std::int64_t centiwatts = watts->scaled;
    // The limits are lower bounds in hundredths of a watt, tested from the top: 2.5 W is 250,
    // below 400 but not below 150, so it gives 3. Further decimals are dropped, so 1.499 W counts
    // as 149 and gives 2.
    if (centiwatts >= 400) return kPowerChoiceHigh;
    if (centiwatts >= 150) return 3;
    if (centiwatts >= 75) return 2;
    if (centiwatts >= 20) return 1;
    return 0;
  }

  void ReadPower() {
    const std::string_view text = Field("Power");
    // A missing or empty power is High without a note; only text that cannot be understood earns
    // one.
    std::optional<int> choice = kPowerChoiceHigh;
    if (!text.empty()) choice = PowerChoiceOf(text);
    if (!choice) {
      Note(TrFormat("power %s is not known: High taken", Quoted(text)));
      choice = kPowerChoiceHigh;
    }
    SetPowerChoice(channel_.record.data(), *choice);
  }

  void ReadTexts() {
    // Control characters go first and the capitals next, so that the cut and its note show the
    // name as it will be stored. The change to capitals is not noted itself.
    std::string name = OneLine(Field("Name"));
    for (char& c : name)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    const std::string cut_name = CutToBytes(name, kNameMaxBytes);
    if (cut_name != name) Note(TrFormat("name cut to %s", Quoted(cut_name)));
    // A name of blanks alone is stored as no name.
    channel_.name = IsBlankText(cut_name) ? std::string() : cut_name;

    const std::string comment = OneLine(Field("Comment"));
    const std::string cut_comment = CutToBytes(comment, kCommentMaxBytes);
    if (cut_comment != comment)
      Note(TrFormat("comment cut to %s", Quoted(cut_comment)));
    channel_.comment = cut_comment;
  }

  // The reader serves a single row: these references belong to ParseChannelCsv and must outlive
  // the call to Read.
  const Columns& columns_;
  const CsvRecord& row_;
  const bool decimal_comma_;
  const BandLimitSet& limits_;
  std::vector<CsvRowNote>& notes_;
  std::vector<CsvRowNote> changes_;
  CsvChannel channel_;
  // Set by ReadFrequencies; until then the value means nothing.
  int band_ = kBandVhf;
};

}  // namespace

// Reads the whole list even when rows are refused. On failure the notes are returned too, so the
// caller can tell why no row was usable.
CsvChannelList ParseChannelCsv(std::string_view bytes,
                               const BandLimitSet& limits) {
  CsvChannelList list;
  const CsvDecodedText decoded = DecodeCsvBytes(bytes);
  if (decoded.encoding == CsvEncoding::kWindows1252)
    list.notes.push_back({0, true,
                          Tr("The file is not UTF-8: it is read as "
                             "Windows-1252 (Western European).")});
  // The separator is the one with which the first line names the
  // Frequency column.
  std::vector<CsvRecord> records;
  char separator = ',';
  // With the wrong separator a header such as "Location;Name;Frequency" stays one field, and no
  // column is called Frequency. The comma is tried first and the first match wins.
  for (char candidate : {',', ';', '\t'}) {
    std::vector<CsvRecord> read = ReadCsvRecords(decoded.text, candidate);
    if (!read.empty() && Columns(read.front().fields).Has("Frequency")) {
      records = std::move(read);
      separator = candidate;
      break;
    }
  }
  if (records.empty()) {
    list.failure = CsvReadFailure::kNoHeader;
    return list;
  }
  const Columns columns(records.front().fields);
  columns.NoteRepeated(records.front(), list.notes);
  // Where the comma separates no fields it may be the decimal mark.
  const bool decimal_comma = separator != ',';
  for (std::size_t i = 1; i < records.size(); ++i) {
    if (IsEmptyRow(records[i])) continue;
    // The line is recorded before the row is read, so refused rows are in this list as well.
    list.row_lines.push_back(records[i].line);
    std::optional<CsvChannel> channel =
        RowReader(columns, records[i], decimal_comma, limits, list.notes)
            .Read();
    if (channel) list.channels.push_back(std::move(*channel));
  }
  if (list.channels.empty()) list.failure = CsvReadFailure::kNoUsableRow;
  return list;
}

std::string DescribeNote(const CsvRowNote& note, std::string_view refused) {
  if (note.line == 0) return note.reason;
  return note.imported ? TrFormat("Line %d: %s", note.line, note.reason)
                       : TrFormat("Line %d: %s: %s", note.line,
                                  Tr(std::string(refused)), note.reason);
}

}  // namespace corvane
