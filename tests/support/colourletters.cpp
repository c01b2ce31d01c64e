/*
 * Turns the colour numbers of a pane into a string that tests can compare, with letter i standing
 * for the character at position i.
 */
#include "colourletters.h"

namespace qhtml::test {

QString colourLetters(const EditPane& pane, const ColourScheme& scheme)
{
    QString letters;
    for (int i = 0; i < pane.length(); ++i) {
        const ColourNumber colour = pane.colourAt(i);
        // The first match wins: if tag and error had the same colour number, both would come out
        // as T.
        letters += colour == scheme.tag         ? u'T'
                   : colour == scheme.container ? u'C'
                   : colour == scheme.error     ? u'E'
                   : colour == scheme.comment   ? u'M'
                   : colour == scheme.normal    ? u'N'
                                                : u'?';
    }
    return letters;
}

} // namespace qhtml::test
