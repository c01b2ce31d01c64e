#pragma once

namespace qhtml {

struct Editor;

// The commands of Tools > "&Special Text" that decorate the selected text.

// "&Big First Letter": the first character in "<FONT SIZE=+2>", always in upper-case tags.
void BigFirstLetter(Editor& editor);
// "&All Big First Letter": the first letter of every word in "<FONT SIZE=+3>", in the tag case;
// a selection of more than 100 characters is left alone.
void AllBigFirstLetter(Editor& editor);
// "&Wave Letters": each character in a font size of the wave, in the tag case; more than 100
// characters are refused with a message.
void WaveLetters(Editor& editor);
// "&Blinking Text": the selection wrapped in a blink element.
void BlinkingText(Editor& editor);

} // namespace qhtml
