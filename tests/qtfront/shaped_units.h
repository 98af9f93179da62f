// How much text Qt has shaped: the UTF-16 units it has handed to HarfBuzz, counted by a stand-in for
// HarfBuzz's hb_buffer_add_utf16 in this test program that passes every call on. Shaping is what a
// text costs to lay out (a flag in a colour emoji font costs a hundred letters), and the count is the
// same on a busy machine as on an idle one.
#pragma once

namespace qttest {

// The units shaped since the program began.
long long ShapedUnits();

// Whether Qt's shaping comes through the stand-in (not when Qt carries a HarfBuzz of its own): a
// short text laid out must count.
bool ShapingIsCounted();

}  // namespace qttest
