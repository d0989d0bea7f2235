/*
 * Matches the verses of two small translations and checks which records meet, how many verses
 * agree and whether the two count as the same translation. Rows of text become records through
 * store, a TranslationMatch is built over both lists, and pairs writes its answers back as
 * readable lines. The match speaks in record positions: second_for takes a position in the first
 * list and gives positions in the second, and first_for goes the other way.
 */
#include "library/translation_match.h"

#include <QTest>

namespace {

// "Book|chapter|verse|text", the chapter and verse as numbers when they
// read as one and as strings otherwise or when led by "s:" ("s:16").
std::vector<AyetKaydi> store(const QStringList& rows)
{
    std::vector<AyetKaydi> verses;
    for (const QString& row : rows) {
        const QStringList f = row.split(QLatin1Char('|'));
        // The prefix is tested before the parse, so "s:16" stays the string "16" while "16"
        // becomes a number. Text such as "14-15" or "16a" does not parse as a whole and stays a
        // string.
        const auto number = [](const QString& text) -> AyetKaydi::Number {
            if (text.startsWith(QLatin1String("s:")))
                return text.mid(2);
            bool ok = false;
            const long long value = text.toLongLong(&ok);
            if (ok)
                return value;
            return text;
        };
        // value gives an empty string for a field the row leaves out, and anything after a fourth
        // bar is dropped.
        verses.push_back({f.value(0), number(f.value(1)), number(f.value(2)), f.value(3)});
    }
    return verses;
}

// Each first record with the second's records at its place, then each
// second record that the first lacks: "Yuhanna 3:16 = John 3:16",
// "Genesis 1:14-15 = Yaratılış 1:14 + Yaratılış 1:15", "= John 3:18".
QStringList pairs(const std::vector<AyetKaydi>& first, const std::vector<AyetKaydi>& second,
                  const TranslationMatch& match)
{
    QStringList lines;
    const auto labels = [](std::span<const std::uint32_t> records,
                           const std::vector<AyetKaydi>& verses) {
        QStringList names;
        for (const std::uint32_t r : records)
            names << reference_label(verses[r]);
        return names.join(QStringLiteral(" + "));
    };
    // trimmed takes off the space left after the equals sign when a record has no partner, giving
    // "John 3:17 =".
    for (std::size_t i = 0; i < first.size(); ++i)
        lines << (reference_label(first[i]) + QStringLiteral(" = ") +
                  labels(match.second_for(i), second))
                     .trimmed();
    // This asks the opposite direction, so the lines also show whether both lookups agree: a
    // record that second_for names but first_for leaves empty would appear twice.
    for (std::size_t i = 0; i < second.size(); ++i)
        if (match.first_for(i).empty())
            lines << QStringLiteral("= ") + reference_label(second[i]);
    return lines;
}

} // namespace

class TestTranslationMatch final : public QObject {
    Q_OBJECT

private slots:
    void pairsVerses_data();
    void pairsVerses();
    void sameTranslation_data();
    void sameTranslation();
    void outOfRangeRecordHasNoPartner();
};

void TestTranslationMatch::pairsVerses_data()
{
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("second");
    QTest::addColumn<QStringList>("expected");
    // both, only in the first, only in the second, joined or split, titled psalms
    QTest::addColumn<QList<long long>>("counts");
    QTest::addColumn<QString>("firstNote"); // the first joined place or titled psalm

    QTest::newRow("names in either language")
        << QStringList{"Yuhanna|3|16|Tanrı dünyayı", "1.Yuhanna|4|8|Tanrı sevgidir"}
        << QStringList{"1 John|4|8|God is love", "John|3|16|For God so loved"}
        << QStringList{"Yuhanna 3:16 = John 3:16", "1.Yuhanna 4:8 = 1 John 4:8"}
        << QList<long long>{2, 0, 0, 0, 0} << QString();
    QTest::newRow("chapter and verse as strings")
        << QStringList{"John|3|16|a"} << QStringList{"Yuhanna|s:3|s:16|b"}
        << QStringList{"John 3:16 = Yuhanna 3:16"} << QList<long long>{1, 0, 0, 0, 0} << QString();
    // The counts are of verses, not records: three records meet four, and verses 13 to 16 make 4
    // in both. The bridge adds 1 to the joined or split places.
    QTest::newRow("bridge against two verses")
        << QStringList{"Genesis|1|13|a", "Genesis|1|14-15|b", "Genesis|1|16|c"}
        << QStringList{"Yaratılış|1|13|x", "Yaratılış|1|14|y", "Yaratılış|1|15|z",
                       "Yaratılış|1|16|w"}
        << QStringList{"Genesis 1:13 = Yaratılış 1:13",
                       "Genesis 1:14-15 = Yaratılış 1:14 + Yaratılış 1:15",
                       "Genesis 1:16 = Yaratılış 1:16"}
        << QList<long long>{4, 0, 0, 1, 0} << QStringLiteral("Genesis 1:14-15");
    // Verse 2 ties 1-2 to 2-3, and verse 3 ties 2-3 to 3-4, so the whole run is one place. Each
    // first record therefore gets all three partners, even 2:1-2 with 2:4, which share no verse.
    QTest::newRow("bridges that overlap across")
        << QStringList{"Acts|2|1-2|a", "Acts|2|3-4|b"}
        << QStringList{"Elçilerin İşleri|2|1|x", "Elçilerin İşleri|2|2-3|y",
                       "Elçilerin İşleri|2|4|z"}
        << QStringList{"Acts 2:1-2 = Elçilerin İşleri 2:1 + Elçilerin İşleri 2:2-3 + "
                       "Elçilerin İşleri 2:4",
                       "Acts 2:3-4 = Elçilerin İşleri 2:1 + Elçilerin İşleri 2:2-3 + "
                       "Elçilerin İşleri 2:4"}
        << QList<long long>{4, 0, 0, 1, 0} << QStringLiteral("Acts 2:1-2");
    // A hyphen and an en dash mean the same range. Two verses are shared, and nothing counts as
    // joined or split because both sides have the same bridge.
    QTest::newRow("same bridge in both")
        << QStringList{"Genesis|1|14-15|a"} << QStringList{"Genesis|1|14\u201315|b"}
        << QStringList{"Genesis 1:14-15 = Genesis 1:14\u201315"} << QList<long long>{2, 0, 0, 0, 0}
        << QString();
    QTest::newRow("a verse in one only")
        << QStringList{"John|3|16|a", "John|3|17|b"}
        << QStringList{"Yuhanna|3|16|x", "Yuhanna|3|18|y", "Yuhanna|4|1|z"}
        << QStringList{"John 3:16 = Yuhanna 3:16", "John 3:17 =", "= Yuhanna 3:18", "= Yuhanna 4:1"}
        << QList<long long>{1, 1, 2, 0, 0} << QString();
    // One shared verse is enough to pair the records, yet the counts still split the bridge: 17 is
    // in both, 16 only in the first.
    QTest::newRow("a bridge half held by the other")
        << QStringList{"John|3|16-17|a"} << QStringList{"John|3|17|x"}
        << QStringList{"John 3:16-17 = John 3:17"} << QList<long long>{1, 1, 0, 1, 0}
        << QStringLiteral("John 3:16-17");
    // The second has one verse more, taken as the title, so verse n of the first meets n + 1 and
    // the title is left without a partner.
    QTest::newRow("psalm with a title verse")
        << QStringList{"Psalms|3|1|Lord, how", "Psalms|3|2|Many", "Psalms|3|3|But thou"}
        << QStringList{"Mezmur|3|1|Davut'un mezmuru", "Mezmur|3|2|Ya RAB", "Mezmur|3|3|Birçokları",
                       "Mezmur|3|4|Ama sen"}
        << QStringList{"Psalms 3:1 = Mezmur 3:2", "Psalms 3:2 = Mezmur 3:3",
                       "Psalms 3:3 = Mezmur 3:4", "= Mezmur 3:1"}
        << QList<long long>{3, 0, 1, 0, 1} << QStringLiteral("Psalms 3");
    // The shift works from either side and by more than one: four verses against two make the
    // first two the title, and 51:3 meets 51:1.
    QTest::newRow("psalm title of two verses in the first")
        << QStringList{"Psalms|51|1|t1", "Psalms|51|2|t2", "Psalms|51|3|a", "Psalms|51|4|b"}
        << QStringList{"Psalms|51|1|x", "Psalms|51|2|y"}
        << QStringList{"Psalms 51:1 =", "Psalms 51:2 =", "Psalms 51:3 = Psalms 51:1",
                       "Psalms 51:4 = Psalms 51:2"}
        << QList<long long>{2, 2, 0, 0, 1} << QStringLiteral("Psalms 51");
    // The last verses, 4 and 3, would suggest a title of one verse, but the first list lacks verse
    // 2, so no shift is made and equal numbers meet.
    QTest::newRow("psalm with a gap is matched by number")
        << QStringList{"Psalms|3|1|a", "Psalms|3|3|c", "Psalms|3|4|d"}
        << QStringList{"Psalms|3|1|x", "Psalms|3|2|y", "Psalms|3|3|z"}
        << QStringList{"Psalms 3:1 = Psalms 3:1", "Psalms 3:3 = Psalms 3:3",
                       "Psalms 3:4 =", "= Psalms 3:2"}
        << QList<long long>{2, 1, 1, 0, 0} << QString();
    QTest::newRow("a longer chapter outside the psalms is no title")
        << QStringList{"Malachi|4|1|a", "Malachi|4|2|b"}
        << QStringList{"Malaki|4|1|x", "Malaki|4|2|y", "Malaki|4|3|z"}
        << QStringList{"Malachi 4:1 = Malaki 4:1", "Malachi 4:2 = Malaki 4:2", "= Malaki 4:3"}
        << QList<long long>{2, 0, 1, 0, 0} << QString();
    QTest::newRow("a book outside the table meets its own name")
        << QStringList{"Tobit|1|1|a", "Judith|1|1|b"} << QStringList{"tobit|1|1|x"}
        << QStringList{"Tobit 1:1 = tobit 1:1", "Judith 1:1 ="} << QList<long long>{1, 1, 0, 0, 0}
        << QString();
    // A letter after the number, chapter 0 and a range running backwards give no place. Each such
    // record still counts once as only in the first, hence 3.
    QTest::newRow("records with no place stand alone")
        << QStringList{"John|3|16a|a", "John|0|1|b", "John|3|17-16|c"} << QStringList{"John|3|16|x"}
        << QStringList{"John 3:16a =", "John 0:1 =", "John 3:17-16 =", "= John 3:16"}
        << QList<long long>{0, 3, 1, 0, 0} << QString();
    // Both records get the partner, but the verse is counted once.
    QTest::newRow("a verse given twice in one")
        << QStringList{"John|3|16|a", "John|3|16|a again"} << QStringList{"John|3|16|x"}
        << QStringList{"John 3:16 = John 3:16", "John 3:16 = John 3:16"}
        << QList<long long>{1, 0, 0, 0, 0} << QString();
    QTest::newRow("empty second") << QStringList{"John|3|16|a"} << QStringList{}
                                  << QStringList{"John 3:16 ="} << QList<long long>{0, 1, 0, 0, 0}
                                  << QString();
}

void TestTranslationMatch::pairsVerses()
{
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    QFETCH(QStringList, expected);
    QFETCH(QList<long long>, counts);
    QFETCH(QString, firstNote);

    const std::vector<AyetKaydi> a = store(first);
    const std::vector<AyetKaydi> b = store(second);
    const TranslationMatch match(a, b);
    QCOMPARE(pairs(a, b, match), expected);
    const TranslationAgreement& agreement = match.agreement();
    // The outer parentheses keep the commas in the braces from being read as separate macro
    // arguments.
    QCOMPARE((QList<long long>{agreement.both, agreement.onlyFirst, agreement.onlySecond,
                               agreement.joinedOrSplit, agreement.titledPsalms}),
             counts);
    // One column serves two notes: the joined or split place goes first, and the titled psalm is
    // compared only when there is none. A row with neither expects an empty note.
    QCOMPARE(agreement.joinedOrSplit > 0 ? agreement.firstJoinedOrSplit
                                         : agreement.firstTitledPsalm,
             firstNote);
}

void TestTranslationMatch::sameTranslation_data()
{
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("second");
    QTest::addColumn<bool>("same");

    QTest::newRow("every shared verse alike, book names differ")
        << QStringList{"John|3|16|For God", "John|3|17|For God sent"}
        << QStringList{"Yuhanna|3|16|For God", "Yuhanna|3|17|For God sent", "Yuhanna|3|18|x"}
        << true;
    QTest::newRow("one verse differs")
        << QStringList{"John|3|16|For God", "John|3|17|For God sent"}
        << QStringList{"John|3|16|For God", "John|3|17|For God sent not"} << false;
    // Equal words under different verse numbers are not compared, and with no shared verse the
    // answer is false.
    QTest::newRow("nothing shared")
        << QStringList{"John|3|16|a"} << QStringList{"John|3|17|a"} << false;
    // The bridge's text is held against the texts of its two verses together, with a line break
    // where they meet.
    QTest::newRow("bridge split with the same words")
        << QStringList{"John|3|16-17|a\nb"} << QStringList{"John|3|16|a", "John|3|17|b"} << true;
}

void TestTranslationMatch::sameTranslation()
{
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    QFETCH(bool, same);
    QCOMPARE(TranslationMatch(store(first), store(second)).same_translation(), same);
}

void TestTranslationMatch::outOfRangeRecordHasNoPartner()
{
    // Both lists are temporaries that end with this statement, so the lookups below can rest only
    // on what the match itself keeps. Each list has one record, so position 1 is the first past
    // the end.
    const TranslationMatch match(store({"John|3|16|a"}), store({"John|3|16|b"}));
    QVERIFY(match.second_for(1).empty());
    QVERIFY(match.first_for(7).empty());
    QCOMPARE(match.second_for(0).size(), std::size_t(1));
}

QTEST_APPLESS_MAIN(TestTranslationMatch)
#include "tst_translation_match.moc"
