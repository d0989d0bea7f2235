/*
 * Goes through a text line by line and notes why each line would be missing or altered on the
 * slides, using the same trimming helper from slide_text.h for every line.
 */
#include "deck/hidden_lines.h"

#include "deck/slide_text.h"

namespace {

QString beginning_of(QStringView line)
{
    if (line.size() <= kHiddenLineBeginning)
        return line.toString();
    qsizetype cut = kHiddenLineBeginning;
    // A surrogate pair stays whole.
    if (line[cut - 1].isHighSurrogate())
        --cut;
    return line.first(cut).toString() + QStringLiteral("...");
}

} // namespace

HiddenLines hidden_lines(const QString& text, qsizetype limit)
{
    HiddenLines result;
    qsizetype number = 0;
    for (const QStringView piece : QStringView(text).split(u'\n')) {
        // Counted before blank lines are skipped, so the number matches the line in the typed
        // text.
        ++number;
        const QStringView line = trim_slide_text_line(piece);
        if (line.isEmpty())
            continue;
        // The first character decides before the slashes do: "[a//b" is reported once, as Bracket.
        HiddenLine::Reason reason;
        if (line.front() == u'.')
            reason = HiddenLine::Reason::FullStop;
        else if (line.front() == u'[')
            reason = HiddenLine::Reason::Bracket;
        else if (line.contains(QStringLiteral("//")))
            reason = HiddenLine::Reason::SlashesRemoved;
        else
            continue;
        // The count rises past the limit: 5 hidden lines with a limit of 2 keep two and count 5.
        if (result.count++ < limit)
            result.lines.push_back({number, beginning_of(line), reason});
    }
    return result;
}
