#include "library/verse_index.h"

#include "library/search_text.h"

namespace {

// The text of a chapter or verse number as the reference label writes it,
// kept in a small buffer of its own when it is a whole number.
class NumberText final {
public:
    explicit NumberText(const AyetKaydi::Number& number)
    {
        if (const auto* text = std::get_if<QString>(&number)) {
            m_view = *text;
            return;
        }
        const long long value = std::get<long long>(number);
        // Digits from the end; the magnitude as unsigned, so that the
        // smallest long long has one too.
        unsigned long long magnitude = value < 0 ? 0ull - static_cast<unsigned long long>(value)
                                                 : static_cast<unsigned long long>(value);
        qsizetype at = kSize;
        do {
            m_digits[--at] = char16_t(u'0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude != 0);
        if (value < 0)
            m_digits[--at] = u'-';
        m_view = QStringView(m_digits + at, kSize - at);
    }

    QStringView view() const { return m_view; }

private:
    static constexpr qsizetype kSize = 24;
    char16_t m_digits[kSize];
    QStringView m_view;
};

} // namespace

VerseIndex::VerseIndex(const std::vector<AyetKaydi>& verses)
{
    // The reference label is lower-cased and folded from its parts, as the
    // label "kitap bolum:ayet" would be.
    std::size_t units = 0;
    for (const AyetKaydi& verse : verses)
        units += std::size_t(verse.kitap.size() + verse.metin.size()) + 8; // " 150:176"
    m_search.reserve(verses.size(), units);
    for (const AyetKaydi& verse : verses) {
        const NumberText chapter(verse.bolum);
        const NumberText number(verse.ayet);
        m_search.addJoinedRecord(
            {{verse.kitap, u" ", chapter.view(), u":", number.view()}, {verse.metin}});
    }
}

std::vector<std::size_t> VerseIndex::find(const QString& rawQuery, std::size_t limit) const
{
    FoldingSearch::Query query(rawQuery);
    if (code_point_count(query.lowered) < kMinimumQueryLength)
        return {};
    if (code_point_count(query.folded) < kMinimumQueryLength)
        query.folded.clear();
    return m_search.find(query, limit);
}
