// The character encodings a channel list file comes in. A spreadsheet or a
// program on another desktop writes UTF-8, UTF-16 with a byte-order mark
// ("Unicode text"), or the Western single-byte code page Windows-1252;
// the import reads all three and works on UTF-8 only, so that every name
// and comment it stores is well-formed UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace corvane {

enum class CsvEncoding {
  kUtf8,         // with or without a byte-order mark, or plain ASCII
  kUtf16,        // little- or big-endian, told by its byte-order mark
  kWindows1252,  // not well-formed UTF-8, and no UTF-16 mark
};

struct CsvDecodedText {
  CsvEncoding encoding = CsvEncoding::kUtf8;
  std::string text;  // well-formed UTF-8
};

// The bytes of a list file as UTF-8 text. A UTF-8 byte-order mark is kept
// (the reader skips it); a UTF-16 one goes with the decoding. What UTF-16
// cannot hold (a lone surrogate, an odd last byte) and the five bytes that
// Windows-1252 leaves unassigned become U+FFFD.
CsvDecodedText DecodeCsvBytes(std::string_view bytes);

}  // namespace corvane
