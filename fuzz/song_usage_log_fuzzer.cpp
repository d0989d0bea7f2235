// Any bytes as the song-usage log: parsing never fails nor throws; every
// use it takes has a date and fields within the bound; the uses written
// back as log lines parse to the same uses, with no bad line; and the
// report of them names each song once, most used first.
#include "fuzz_support.h"
#include "session/song_usage_log.h"

#include <QSet>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input = fuzz_bytes(data, size);
    const SongUsageLog log = parse_song_usage_log(input);
    FUZZ_CHECK(log.badLines >= 0 && log.badLines <= input.count('\n') + input.count('\r') + 1,
               QString::number(log.badLines));

    QByteArray written = song_usage_header();
    for (const SongUsage& use : log.uses) {
        FUZZ_CHECK(use.when.isValid(), fuzz_show(use.title));
        FUZZ_CHECK(use.title.size() <= kMaxSongUsageFieldCharacters, fuzz_show(use.title));
        WorkspaceEntry entry = make_workspace_entry(EntryKind::Song, use.title, QString());
        entry.credits = {use.authors, use.copyright, use.ccli, use.hymnNumber};
        written += song_usage_lines({entry}, use.when);
    }
    const SongUsageLog again = parse_song_usage_log(written);
    FUZZ_CHECK(again.badLines == 0, QString::fromUtf8(written.left(200)));
    const std::vector<SongUsage>& expected = log.uses;
    FUZZ_CHECK(again.uses.size() == expected.size(), QString::fromUtf8(written.left(200)));
    for (std::size_t i = 0; i < expected.size(); ++i)
        FUZZ_CHECK(again.uses[i].title == expected[i].title &&
                       again.uses[i].authors == expected[i].authors &&
                       again.uses[i].copyright == expected[i].copyright &&
                       again.uses[i].ccli == expected[i].ccli &&
                       again.uses[i].hymnNumber == expected[i].hymnNumber &&
                       again.uses[i].when.toString(Qt::ISODate) ==
                           expected[i].when.toString(Qt::ISODate),
                   fuzz_show(expected[i].title));

    const std::vector<SongUsageReportRow> rows =
        song_usage_report(log.uses, QDate(1, 1, 1), QDate(9999, 12, 31));
    QSet<QString> seen;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const QString key = rows[i].ccli.isEmpty() ? QStringLiteral("t:") + rows[i].title
                                                   : QStringLiteral("c:") + rows[i].ccli;
        FUZZ_CHECK(!seen.contains(key), fuzz_show(rows[i].title));
        seen.insert(key);
        FUZZ_CHECK(rows[i].services >= 1, fuzz_show(rows[i].title));
        FUZZ_CHECK(i == 0 || rows[i - 1].services >= rows[i].services, fuzz_show(rows[i].title));
    }
    return 0;
}
