#include "library/best_match.h"

#include "library/search_text.h"

namespace {

qsizetype best_match(const QStringList& titles, QStringView query, bool beginnings)
{
    if (titles.isEmpty())
        return -1;
    const QString wanted = search_lower(query);
    qsizetype beginning = -1;
    for (qsizetype i = 0; i < titles.size(); ++i) {
        const QString title = search_lower(titles[i]);
        if (title == wanted)
            return i;
        if (beginnings && beginning < 0 && title.startsWith(wanted))
            beginning = i;
    }
    return beginning >= 0 ? beginning : 0;
}

} // namespace

qsizetype best_song_match(const QStringList& titles, QStringView query)
{
    return best_match(titles, query, true);
}

qsizetype best_verse_match(const QStringList& labels, QStringView query)
{
    return best_match(labels, query, false);
}
