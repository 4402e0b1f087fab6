// What the autodial editor remembers from one opening to the next.
#pragma once

namespace corvane {

// Whether the digits E and F are shown as "*" and "#". Run-long editor
// state, on at program start; kept neither in the document nor in the
// settings.
bool& UseStarHash();

}  // namespace corvane
