/*
 * Finds the index of the title or label that best fits a typed text. The three public functions
 * share one search and differ in whether a mere beginning counts and in what they give when
 * nothing fits.
 */
#include "library/best_match.h"

#include "library/search_fold.h"
#include "library/search_text.h"

namespace {

// How well a title fits the typed text; lower is better.
enum class Fit { Equal, EqualFolded, Beginning, BeginningFolded, None };

// fallback: the index given when no title fits (0, the first; or -1).
qsizetype best_match(const QStringList& titles, QStringView query, bool beginnings,
                     qsizetype fallback = 0)
{
    if (titles.isEmpty())
        return -1;
    const QString wanted = search_lower(query);
    const QString wantedFolded = search_fold(query);
    qsizetype best = 0;
    Fit bestFit = Fit::None;
    for (qsizetype i = 0; i < titles.size(); ++i) {
        const QString title = search_lower(titles[i]);
        if (title == wanted)
            return i;
        // After a folded match only an exact one can win, so folding is skipped.
        if (bestFit <= Fit::EqualFolded)
            continue;
        const QString folded = search_fold(titles[i]);
        Fit fit = Fit::None;
        if (folded == wantedFolded)
            fit = Fit::EqualFolded;
        else if (beginnings && title.startsWith(wanted))
            fit = Fit::Beginning;
        else if (beginnings && folded.startsWith(wantedFolded))
            fit = Fit::BeginningFolded;
        // Strictly better, so the earliest of equal fits is kept.
        if (fit < bestFit) {
            best = i;
            bestFit = fit;
        }
    }
    return bestFit == Fit::None ? fallback : best;
}

} // namespace

qsizetype best_song_match(const QStringList& titles, QStringView query)
{
    return best_match(titles, query, true);
}

qsizetype best_verse_match(const QStringList& labels, QStringView query)
{
    // Beginnings do not count here: with labels "2" and "10", typing "1" gives index 0, not "10".
    return best_match(labels, query, false);
}

qsizetype named_song_match(const QStringList& titles, QStringView query)
{
    // Gives -1 when nothing fits, where best_song_match() gives the first title.
    return best_match(titles, query, true, -1);
}
