/*
 * Works out where blanks matter in a page. The constructor goes through the tags once and records
 * the stretches of verbatim content as spans. The queries then use binary searches over those
 * spans and over the tags, so both must stay in text order, and the spans must not overlap. A
 * layout pass asks verbatim or verbatimAt whether a place may be changed at all, and blankShows
 * whether a blank there would be seen.
 */
#include "core/transforms/pagespacing.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace qhtml {

namespace {

// The elements a browser lays out as blocks, or does not show (the head's): a blank beside their
// tags shows nowhere, so the layouts may put a line end there or take one away. The lists of names
// are in order, for the search.
constexpr QLatin1StringView BlockElements[] = {
    QLatin1StringView("address"), QLatin1StringView("article"), QLatin1StringView("aside"),
    QLatin1StringView("base"), QLatin1StringView("blockquote"), QLatin1StringView("body"),
    QLatin1StringView("br"), QLatin1StringView("caption"), QLatin1StringView("center"),
    QLatin1StringView("col"), QLatin1StringView("colgroup"), QLatin1StringView("dd"),
    QLatin1StringView("details"), QLatin1StringView("dialog"), QLatin1StringView("dir"),
    QLatin1StringView("div"), QLatin1StringView("dl"), QLatin1StringView("dt"),
    QLatin1StringView("fieldset"), QLatin1StringView("figcaption"), QLatin1StringView("figure"),
    QLatin1StringView("footer"), QLatin1StringView("form"), QLatin1StringView("frame"),
    QLatin1StringView("frameset"), QLatin1StringView("h1"), QLatin1StringView("h2"),
    QLatin1StringView("h3"), QLatin1StringView("h4"), QLatin1StringView("h5"), QLatin1StringView("h6"),
    QLatin1StringView("head"), QLatin1StringView("header"), QLatin1StringView("hgroup"),
    QLatin1StringView("hr"), QLatin1StringView("html"), QLatin1StringView("legend"),
    QLatin1StringView("li"), QLatin1StringView("link"), QLatin1StringView("listing"),
    QLatin1StringView("main"), QLatin1StringView("menu"), QLatin1StringView("meta"),
    QLatin1StringView("nav"), QLatin1StringView("noframes"), QLatin1StringView("ol"),
    QLatin1StringView("optgroup"), QLatin1StringView("option"), QLatin1StringView("p"),
    QLatin1StringView("pre"), QLatin1StringView("section"), QLatin1StringView("summary"),
    QLatin1StringView("table"), QLatin1StringView("tbody"), QLatin1StringView("td"),
    QLatin1StringView("tfoot"), QLatin1StringView("th"), QLatin1StringView("thead"),
    QLatin1StringView("title"), QLatin1StringView("tr"), QLatin1StringView("ul"),
    QLatin1StringView("xmp"),
};
// A title's text is shown with its blanks run together, like any text.
const QLatin1StringView TitleElement("title");
// Blocks whose content is laid out as written, tags and all.
constexpr QLatin1StringView PreformattedElements[] = {QLatin1StringView("listing"), QLatin1StringView("pre")};

// Strictly rising order is required, so a name listed twice fails as well.
template <std::size_t N>
constexpr bool inOrder(const QLatin1StringView (&names)[N])
{
    for (std::size_t i = 1; i < N; ++i) {
        if (std::string_view(names[i - 1].data(), std::size_t(names[i - 1].size()))
            >= std::string_view(names[i].data(), std::size_t(names[i].size())))
            return false;
    }
    return true;
}
// A name added at the wrong place stops the build, where the binary search in namedAny would
// otherwise miss names without a sign.
static_assert(inOrder(BlockElements) && inOrder(PreformattedElements));

// Whether the tag's name, in any case, is one of the names (lower case, in order).
template <std::size_t N>
bool namedAny(QStringView text, const MarkupTag& tag, const QLatin1StringView (&names)[N])
{
    const QStringView name = tagName(text, tag);
    // The search stops at the first known name that is not before the written one, which need not
    // be equal: "dig" stops at "dir". The comparison after it settles that.
    const auto* found = std::lower_bound(std::begin(names), std::end(names), name,
                                         [](QLatin1StringView known, QStringView written) {
                                             return compareName(written, known) > 0;
                                         });
    return found != std::end(names) && compareName(name, *found) == 0;
}

} // namespace

PageSpacing::PageSpacing(QStringView text) : PageSpacing(text, readMarkup(text))
{
}

// The object keeps only a view of the text, so the string behind it must outlive the object.
PageSpacing::PageSpacing(QStringView text, MarkupReading reading) : text(text), markup(std::move(reading))
{
    // Taken from the member, since reading has been moved from by now.
    const std::vector<MarkupTag>& tags = markup.tags;
    qsizetype preformattedStart = -1;
    int depth = 0; // of PRE and LISTING elements
    for (std::size_t k = 0; k < tags.size(); ++k) {
        const MarkupTag& tag = tags[k];
        if (tag.opensRawText && !tagNamed(text, tag, TitleElement)) {
            // Raw text runs to the next tag, or to the end of the text if none follows. In
            // "<STYLE>a</STYLE>" the span is 7 to 8.
            const qsizetype end = k + 1 < tags.size() ? tags[k + 1].start : text.size();
            // Inside PRE or LISTING the outer span will cover this content, and a second one would
            // overlap it.
            if (depth == 0)
                verbatimSpans.emplace_back(tag.end, end);
        } else if (namedAny(text, tag, PreformattedElements)) {
            // Only the outermost pair makes a span: "<PRE>a<PRE>b</PRE>c</PRE>" gives the single
            // span 5 to 19. An end tag with nothing open is ignored, so the depth stays at 0 or
            // above.
            if (tag.kind == MarkupTagKind::Start && depth++ == 0)
                preformattedStart = tag.end;
            else if (tag.kind == MarkupTagKind::End && depth > 0 && --depth == 0)
                verbatimSpans.emplace_back(preformattedStart, tag.start);
        }
    }
    // An element never closed is verbatim to the end of the text.
    if (depth > 0)
        verbatimSpans.emplace_back(preformattedStart, text.size());
}

const PageSpacing::Span* PageSpacing::spanFrom(qsizetype position) const
{
    // Finds the first span that starts after position; the one before it is the only one that can
    // hold position, as spans do not overlap.
    auto span = std::upper_bound(verbatimSpans.begin(), verbatimSpans.end(), position,
                                 [](qsizetype p, const Span& s) { return p < s.first; });
    return span == verbatimSpans.begin() ? nullptr : &*std::prev(span);
}

bool PageSpacing::verbatim(qsizetype position) const
{
    // The span may have ended before position, so its end is tested too.
    const Span* span = spanFrom(position);
    return span && position < span->second;
}

bool PageSpacing::verbatimAt(qsizetype position) const
{
    const Span* span = spanFrom(position);
    // The end counts here: with the span 7 to 8, the character at 8 is the "<" of the end tag and
    // not verbatim, but text put in before it would still join the content.
    return span && position <= span->second;
}

const MarkupTag* PageSpacing::tagEndingAt(qsizetype position) const
{
    // The first tag whose end is not before position is the only candidate, since the ends rise
    // with the tags.
    auto tag = std::lower_bound(markup.tags.begin(), markup.tags.end(), position,
                                [](const MarkupTag& t, qsizetype p) { return t.end < p; });
    return tag != markup.tags.end() && tag->end == position ? &*tag : nullptr;
}

const MarkupTag* PageSpacing::tagStartingAt(qsizetype position) const
{
    auto tag = std::lower_bound(markup.tags.begin(), markup.tags.end(), position,
                                [](const MarkupTag& t, qsizetype p) { return t.start < p; });
    return tag != markup.tags.end() && tag->start == position ? &*tag : nullptr;
}

// Takes null, so the results of the two tag searches can be passed in unchecked. Start and end
// tags count alike.
bool PageSpacing::isBlockTag(const MarkupTag* tag) const
{
    return tag && namedAny(text, *tag, BlockElements);
}

bool PageSpacing::blankShows(qsizetype from, qsizetype to) const
{
    // A neighbouring blank already shows as the one blank, so this run adds nothing. In "a", tab,
    // "b" the tab at 1 shows; with a space before the tab it does not.
    if ((from > 0 && isHtmlBlank(text.at(from - 1))) || (to < text.size() && isHtmlBlank(text.at(to))))
        return false;
    // Reached only with no blank on either side. In "<P>", tab, "b" the tag ends at 3, where the
    // run starts, so the tab does not show.
    return !isBlockTag(tagEndingAt(from)) && !isBlockTag(tagStartingAt(to));
}

} // namespace qhtml
