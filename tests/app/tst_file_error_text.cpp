// The words of a failed file operation: an errno, its kind, its one text.
#include "app/file_error_text.h"

#include <QRegularExpression>
#include <QTest>

#include <cerrno>
#include <cstring>

// The tests read the tables of make_lang_data(), looked up first by language code and then by text
// key. They keep no state between them.
class TestFileErrorText final : public QObject {
    Q_OBJECT

private slots:
    void wordsOfAnErrno_data();
    void wordsOfAnErrno();
    void everyKindHasItsOwnWords();
    void diskWordsStandInOneTextOnly();
};

void TestFileErrorText::wordsOfAnErrno_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("words");

    // The system's wording differs between C libraries and locales, so it is asked for at run time
    // instead of being written out here.
    const QString eio = QString::fromLocal8Bit(std::strerror(EIO));
    QTest::newRow("no error") << 0 << "tr" << QString();
    QTest::newRow("full disk") << int(ENOSPC) << "tr" << QStringLiteral("diskte yer kalmadı");
    // A used-up quota is a different errno from ENOSPC but must give the same words, since both
    // stop the write for want of room.
    QTest::newRow("quota used up: a full disk too")
        << int(EDQUOT) << "en" << QStringLiteral("the disk is full");
    QTest::newRow("read-only disk") << int(EROFS) << "tr" << QStringLiteral("disk salt okunur");
    QTest::newRow("no permission") << int(EPERM) << "en" << QStringLiteral("permission is denied");
    QTest::newRow("missing") << int(ENOENT) << "tr" << QStringLiteral("dosya ya da klasörü yok");
    QTest::newRow("a folder where a file was meant")
        << int(EISDIR) << "en"
        << QStringLiteral("this is not a file (it is a folder, a pipe or a device)");
    QTest::newRow("name taken") << int(EEXIST) << "en"
                                << QStringLiteral("a file of that name already exists");
    // No words of ours: the system's, in either language.
    QTest::newRow("input/output error, tr") << int(EIO) << "tr" << eio;
    QTest::newRow("input/output error, en") << int(EIO) << "en" << eio;
}

void TestFileErrorText::wordsOfAnErrno()
{
    QFETCH(int, code);
    QFETCH(QString, language);
    QFETCH(QString, words);
    QCOMPARE(file_error_words(code, make_lang_data().value(language)), words);
}

// Collects the keys as it goes, so two kinds that share one key fail at the second of them.
void TestFileErrorText::everyKindHasItsOwnWords()
{
    const LangData table = make_lang_data();
    QSet<QString> keys;
    // The kinds are listed by hand: one added to the enum is not tested until it is added here
    // too. None and Other are left out and checked at the end.
    for (const FileErrorKind kind :
         {FileErrorKind::Missing, FileErrorKind::NoPermission, FileErrorKind::NotAFile,
          FileErrorKind::Exists, FileErrorKind::DiskFull, FileErrorKind::ReadOnlyDisk}) {
        const QString key = file_error_text_key(kind);
        QVERIFY2(!key.isEmpty() && !keys.contains(key), qPrintable(key));
        keys.insert(key);
        for (const QString& language : {QStringLiteral("tr"), QStringLiteral("en")}) {
            const QString words = file_error_kind_words(kind, table.value(language));
            // They stand inside a sentence: after a colon, in brackets.
            QVERIFY2(!words.isEmpty() && words.at(0).isLower() && !words.endsWith(u'.'),
                     qPrintable(language + u' ' + key + QStringLiteral(": ") + words));
        }
    }
    QVERIFY(file_error_text_key(FileErrorKind::None).isEmpty());
    // Other has no text in the table; its words come from the system, as the EIO rows show.
    QVERIFY(file_error_text_key(FileErrorKind::Other).isEmpty());
}

// Goes through each text of each language and fails on a message that spells out a full or
// read-only disk itself. A new wording for these two errors has to be added to the pattern, or
// copies of it will pass unnoticed.
void TestFileErrorText::diskWordsStandInOneTextOnly()
{
    // Every message that tells a full or a read-only disk takes these
    // words as an argument; none says it in words of its own.
    const QRegularExpression sayings(
        QStringLiteral("disk is full|no room left|yer kalmadı|disk dolu|read-only|salt okunur"),
        QRegularExpression::CaseInsensitiveOption);
    // The two texts that own these words are the sole exceptions, named by key so that they hold
    // for both languages.
    const QStringList own{file_error_text_key(FileErrorKind::DiskFull),
                          file_error_text_key(FileErrorKind::ReadOnlyDisk)};
    const LangData table = make_lang_data();
    for (auto language = table.cbegin(); language != table.cend(); ++language)
        for (auto text = language->cbegin(); text != language->cend(); ++text)
            if (!own.contains(text.key()))
                QVERIFY2(!text.value().contains(sayings),
                         qPrintable(language.key() + u' ' + text.key() + QStringLiteral(": ") +
                                    text.value()));
}

QTEST_GUILESS_MAIN(TestFileErrorText)
#include "tst_file_error_text.moc"
