#pragma once

#include "fuzz_support.h"
#include "import/bible/bible_checks.h"
#include "import/bible/bible_import.h"
#include "import/bible/verse_file_writer.h"
#include "library/verse_store.h"

inline void check_after_reading(const BibleText& text, const QString& shown);

// What every Bible reader promises, whatever the bytes: a refused source
// holds no verse; a verse has text without line feeds or white space at its
// ends, and numbers from 1 up; and the verse file written from the verses
// reads back through the verse store as exactly those records.
inline void check_bible_text(const BibleText& text, const QString& shown)
{
    if (text.failed) {
        FUZZ_CHECK(text.verses.empty(), shown);
        return;
    }
    for (const ImportedVerse& verse : text.verses) {
        FUZZ_CHECK(!verse.text.isEmpty(), shown);
        FUZZ_CHECK(verse.text == verse.text.trimmed(), shown);
        FUZZ_CHECK(!verse.text.contains('\n'), shown);
        if (const auto* chapter = std::get_if<long long>(&verse.chapter))
            FUZZ_CHECK(*chapter >= 1, shown);
        else
            FUZZ_CHECK(false, shown); // chapters are whole numbers
        if (const auto* number = std::get_if<long long>(&verse.verse))
            FUZZ_CHECK(*number >= 1, shown);
    }
    const std::vector<AyetKaydi> records = verse_records(text, BookNames::Source);
    const std::vector<AyetKaydi> loaded = parse_verse_json(verse_file_bytes(records));
    FUZZ_CHECK(loaded.size() == records.size(), shown);
    for (std::size_t i = 0; i < loaded.size(); ++i) {
        // Text that no reader gives back as it was (a lone surrogate) is
        // not expected here: every reader decodes to well-formed text.
        FUZZ_CHECK(loaded[i].kitap == records[i].kitap, shown);
        FUZZ_CHECK(loaded[i].bolum == records[i].bolum, shown);
        FUZZ_CHECK(loaded[i].ayet == records[i].ayet, shown);
        FUZZ_CHECK(loaded[i].metin == records[i].metin, shown);
    }
    check_after_reading(text, shown);
}

// Small bounds, so that the fuzzer meets them.
inline BibleReadLimits fuzz_bible_limits()
{
    BibleReadLimits limits;
    limits.maxVerses = 500;
    limits.maxTextChars = 64 * 1024;
    limits.maxDepth = 64;
    return limits;
}

// The import's checks after reading, on what a reader gave: mending
// (digits made line breaks, titles taken off) never leaves a verse empty or a number that is no
// verse, a mend only joins verses the source lacks, and the completeness
// report and the verse file come out of any verses.
inline void check_after_reading(const BibleText& text, const QString& shown)
{
    for (const VerseDigits digits :
         {VerseDigits::Mend, VerseDigits::Keep, VerseDigits::MendAlways}) {
        BibleText mended = text;
        const SourceDamage damage = mend_source_damage(mended, BookNames::Turkish, digits);
        FUZZ_CHECK(mended.verses.size() == text.verses.size(), shown);
        FUZZ_CHECK(damage.digits >= damage.digitVerses, shown);
        const VerseCoverage before = coverage_of(text);
        for (std::size_t i = 0; i < mended.verses.size(); ++i) {
            const ImportedVerse& verse = mended.verses[i];
            FUZZ_CHECK(!verse.text.isEmpty(), shown);
            FUZZ_CHECK(verse.text == verse.text.trimmed(), shown);
            const auto span = verse_span(verse.verse);
            FUZZ_CHECK(span.has_value(), shown);
            if (span && verse_span(text.verses[i].verse)->last != span->last) {
                const ChapterRef chapter{verse.book, verse.book >= 0 ? QString() : verse.bookName,
                                         std::get<long long>(verse.chapter)};
                FUZZ_CHECK(!before.covers_any(chapter, {span->first + 1, span->last}), shown);
            }
        }
        FUZZ_CHECK(damage.titles <= qint64(mended.verses.size()), shown);
        FUZZ_CHECK(damage.apostrophes >= damage.apostropheVerses, shown);
        FUZZ_CHECK(!damage.digitsMended || digits != VerseDigits::Keep, shown);
        damage_lines(QStringLiteral("fuzz"), damage);
        slide_changes(QStringLiteral("fuzz"), damage);
        completeness_lines(coverage_of(mended),
                           [](int book) { return book_name_for(book, {}, BookNames::English); });
        FUZZ_CHECK(
            parse_verse_json(verse_file_bytes(verse_records(mended, BookNames::Source))).size() ==
                mended.verses.size(),
            shown);
    }
}
