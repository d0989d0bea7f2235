#pragma once

#include "import/import_report.h"
#include "import/white_space.h"
#include "library/verse_store.h"

#include <QHash>
#include <QString>

#include <vector>

// What a Bible reader gives: the verses in the source's order and the
// problems met, each with its place. Shared by the readers of every format.

// Bounds on one source, so that a hostile or mistaken file (500 MB of
// text, millions of empty verses) cannot take the memory: a Bible has
// about 31,000 verses and 4.5 million characters (37,500 and 5.5 million
// with the deuterocanon). Past either bound the source is refused.
struct BibleReadLimits {
    qint64 maxVerses = 250'000;
    qint64 maxTextChars = 48LL * 1024 * 1024; // UTF-16 units, all verses together
    int maxDepth = 256;                       // XML element nesting
    // What the books read before this one from the same folder or zip
    // already hold: the books of one source share its bounds, so that many
    // small books cannot hold more in memory than one Bible may.
    qint64 heldVerses = 0;
    qint64 heldTextChars = 0;
};

// A verse as read. book: the index into bible_books(), or -1 for a book
// outside the 66, which keeps bookName (the name the file gives; for a
// known book, that name is kept too for --names source). The text is held
// as UTF-8, half the size of UTF-16 for the Latin scripts, since a whole
// Bible is held until it is written.
struct ImportedVerse {
    int book = -1;
    QString bookName;
    AyetKaydi::Number chapter;
    AyetKaydi::Number verse;
    QByteArray text;
};

inline constexpr std::size_t kMaxKeptProblems = 1000;

struct BibleText {
    QString format;   // "Zefania", "OSIS", "USFM"
    QString language; // as the file states it ("en", "tur"), or empty
    std::vector<ImportedVerse> verses;
    std::vector<ImportProblem> problems;
    bool failed = false; // the source as a whole could not be read
    // Problems past kMaxKeptProblems are only counted, so that a file of
    // millions of faulty verses cannot fill the memory with reports.
    qint64 problemsNotKept = 0;
    int books = 0;
    int chapters = 0;

    // Adds a problem for the source; fatal ones also set failed.
    void problem(const ImportPlace& place, const QString& key, const QStringList& args = {});
    void fail(const ImportPlace& place, const QString& key, const QStringList& args = {});
};

// A text that could not be read at all, with the reason (key, args).
BibleText failed_text(const QString& key, const QStringList& args = {});

// The bounds left for the next book of the same folder or zip once text
// has been read from it.
BibleReadLimits limits_after(BibleReadLimits limits, const BibleText& text);

// Appends text to a verse. Where a dropped note stood (gap), between two
// letters or digits, the note took the place of a space ("God<note/>created"
// is "God created"); before punctuation it did not ("LORD<note/>:"), and a
// space before the note goes too ("Hiddekel <note/>, das" is "Hiddekel, das").
void append_verse_text(QString& verse, QStringView text, bool& gap);

// Takes verses from a reader in source order and keeps the rules that are
// the same in every format: the text's white space collapsed, an empty
// verse left out and reported, the same verse twice kept once (the first),
// a verse out of order reported and kept where it stands, the bounds of
// BibleReadLimits. Book names get the same white space rule. The reader names its book and numbers
// as text.
class VerseCollector final {
public:
    VerseCollector(BibleText& out, const BibleReadLimits& limits);

    // A verse; false once the source is over a bound (out.failed is set).
    // An unusable chapter or verse number is reported and the verse left out.
    bool add(int book, const QString& bookName, QStringView chapter, QStringView verse,
             QStringView rawText, qint64 line = 0);

    // A verse being read has grown to chars characters (UTF-16 units):
    // false once that is over the bound on the text, out then failed with
    // the reason at place.
    bool verse_fits(qsizetype chars, const ImportPlace& place);

    // Call once at the end: counts books and chapters into out, or, when
    // out failed, leaves it no verses.
    void finish();

private:
    void fail_too_large(const ImportPlace& place);

    BibleText& m_out;
    BibleReadLimits m_limits;
    qint64 m_chars = 0;
    QHash<QString, int> m_seen; // "book\nchapter\nverse" of every verse kept
    QString m_lastBookKey;
    QString m_lastRawName; // the book name as given, and collapsed
    QString m_lastName;
    long long m_lastChapter = 0;
    long long m_lastVerse = 0;
};
