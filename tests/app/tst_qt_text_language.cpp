/*
 * Switches Qt's own texts between Turkish and English and reads two of them back through
 * QCoreApplication::translate. Installed translators belong to the one application object the
 * tests share, so Turkish left on by one test would spoil the next; each switching test therefore
 * ends by checking for English. initTestCase looks for Qt's own file before the others run,
 * because turkishAndBack cuts a damaged copy from it.
 */
#include "app/qt_text_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// Qt's own texts follow the interface language through Qt's Turkish
// translation file; without a usable file they stay English.
class TstQtTextLanguage final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void turkishAndBack_data();
    void turkishAndBack();
    void switchingToTurkishTwiceNeedsOneSwitchBack();
    void leavingTakesTheTranslatorAlong();

private:
    QString m_installed; // Qt's own qtbase_tr.qm
};

namespace {

QString okButton()
{
    // Context and source text together select the message. With no translator that knows the pair,
    // translate returns the source text itself, here "OK".
    return QCoreApplication::translate("QPlatformTheme", "OK");
}

QString undoItem()
{
    // The ampersand marks the shortcut letter and is part of the source text; a lookup of "Undo"
    // without it would be a different message.
    return QCoreApplication::translate("QLineEdit", "&Undo");
}

} // namespace

// QTest runs this first, and a failure here keeps the other tests from running.
void TstQtTextLanguage::initTestCase()
{
    m_installed =
        QDir(QtTextLanguage::defaultTranslationsDir()).filePath(QStringLiteral("qtbase_tr.qm"));
    QVERIFY2(
        QFileInfo(m_installed).isFile(),
        "Qt's Turkish translation is missing: scripts/setup.sh installs qt6-translations-l10n");
}

void TstQtTextLanguage::turkishAndBack_data()
{
    QTest::addColumn<QString>("folder"); // what the translations folder holds
    QTest::addColumn<bool>("turkish");

    QTest::newRow("Qt's own file") << "installed" << true;
    QTest::newRow("no such folder") << "none" << false;
    // turkishAndBack has no branch for this name, so the new temporary folder is used as it is.
    QTest::newRow("folder without the file") << "empty" << false;
    QTest::newRow("empty file") << "zero bytes" << false;
    QTest::newRow("not a translation file") << "garbage" << false;
    // Starts just like the real file, so looking at the first bytes alone would not be enough to
    // turn it down.
    QTest::newRow("first 200 bytes of the real file") << "truncated" << false;
    QTest::newRow("a folder of that name") << "folder" << false;
}

void TstQtTextLanguage::turkishAndBack()
{
    QFETCH(QString, folder);
    QFETCH(bool, turkish);

    QTemporaryDir dir;
    QString translations = dir.path();
    const QString file = dir.filePath(QStringLiteral("qtbase_tr.qm"));
    QByteArray real;
    {
        QFile installed(m_installed);
        QVERIFY(installed.open(QIODevice::ReadOnly));
        real = installed.readAll();
    }
    auto write = [&](const QByteArray& bytes) {
        // Closed when the lambda returns, so the bytes are in the file before QtTextLanguage looks
        // for it.
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    };
    if (folder == "installed")
        translations = QtTextLanguage::defaultTranslationsDir();
    else if (folder == "none")
        translations = dir.filePath(QStringLiteral("missing"));
    else if (folder == "zero bytes")
        write({});
    else if (folder == "garbage")
        write(QByteArray(4096, '\x5a'));
    else if (folder == "truncated")
        write(real.left(200));
    else if (folder == "folder")
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("qtbase_tr.qm")));

    QtTextLanguage language(translations);
    QCOMPARE(language.hasTurkish(), turkish);
    // Creating the object must not switch anything yet, even when Turkish is available.
    QCOMPARE(okButton(), QStringLiteral("OK"));

    // The result tells whether the language could be set: false without a usable file, and the
    // texts then stay English. Going back to "en" succeeds in all rows.
    QCOMPARE(language.setLanguage(QStringLiteral("tr")), turkish);
    QCOMPARE(okButton(), turkish ? QStringLiteral("Tamam") : QStringLiteral("OK"));
    QCOMPARE(undoItem(), turkish ? QStringLiteral("&Geri al") : QStringLiteral("&Undo"));

    QVERIFY(language.setLanguage(QStringLiteral("en")));
    QCOMPARE(okButton(), QStringLiteral("OK"));
    QCOMPARE(undoItem(), QStringLiteral("&Undo"));
}

void TstQtTextLanguage::switchingToTurkishTwiceNeedsOneSwitchBack()
{
    QtTextLanguage language;
    QVERIFY(language.setLanguage(QStringLiteral("tr")));
    QVERIFY(language.setLanguage(QStringLiteral("tr")));
    QCOMPARE(okButton(), QStringLiteral("Tamam"));
    // A second translator left installed by the repeated call would still answer "Tamam" after
    // this.
    QVERIFY(language.setLanguage(QStringLiteral("en")));
    QCOMPARE(okButton(), QStringLiteral("OK"));
}

void TstQtTextLanguage::leavingTakesTheTranslatorAlong()
{
    {
        // The scope ends with Turkish still on, so the end of the object alone has to bring the
        // English texts back.
        QtTextLanguage language;
        QVERIFY(language.setLanguage(QStringLiteral("tr")));
        QCOMPARE(okButton(), QStringLiteral("Tamam"));
    }
    QCOMPARE(okButton(), QStringLiteral("OK"));
}

QTEST_GUILESS_MAIN(TstQtTextLanguage)
#include "tst_qt_text_language.moc"
