/*
 * Drives a SettingsDialog and a TranslationMenu directly, without the main window, and checks that
 * the shown text and the reported choice agree. The settings tests use a temporary data folder,
 * where a second verse file decides whether the box is visible; the menu tests pass that fact as a
 * constructor flag. Signals are counted by a QSignalSpy that has to be connected before the change
 * is made.
 */
#include "settings/settings_dialog.h"
#include "support/recording_file_dialogs.h"
#include "support/test_files.h"
#include "workspace/translation_menu.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The translations choice where the operator makes it: the settings
// window's box (what a new service starts with) and the header button's
// menu (this service).
class TestTranslationChoice final : public QObject {
    Q_OBJECT

private slots:
    void settingsBoxOnlyWithASecondTranslation_data();
    void settingsBoxOnlyWithASecondTranslation();
    void settingsBoxAnnouncesTheChoice();
    void headerMenuChooses_data();
    void headerMenuChooses();
    void headerMenuWithoutSecondStaysFirst();

private:
    const LangData m_lang = make_lang_data();
};

void TestTranslationChoice::settingsBoxOnlyWithASecondTranslation_data()
{
    QTest::addColumn<bool>("second");
    QTest::newRow("second verse file") << true;
    QTest::newRow("none") << false;
}

void TestTranslationChoice::settingsBoxOnlyWithASecondTranslation()
{
    QFETCH(bool, second);
    QTemporaryDir data;
    // An empty JSON array is enough: the file's presence decides, not the verses in it.
    if (second)
        QVERIFY(writeAll(data.filePath(QStringLiteral("kutsal_kitap_2.json")), "[]"));
    RecordingFileDialogs dialogs;
    ChurchSettings start;
    // Both rows start from Both, so the box must hold the stored choice even while it is hidden.
    start.deck.translations = TranslationChoice::Both;
    SettingsDialog dialog(start, data.path(), m_lang.value(QStringLiteral("en")), dialogs);
    dialog.show();
    QCOMPARE(dialog.translationsBox()->isVisibleTo(&dialog), second);
    QCOMPARE(dialog.translationsBox()->currentText(), QStringLiteral("Both translations"));
    QCOMPARE(dialog.translationsBox()->accessibleName(), QStringLiteral("Verses in a new service"));
}

void TestTranslationChoice::settingsBoxAnnouncesTheChoice()
{
    QTemporaryDir data;
    QVERIFY(writeAll(data.filePath(QStringLiteral("kutsal_kitap_2.json")), "[]"));
    RecordingFileDialogs dialogs;
    SettingsDialog dialog(ChurchSettings{}, data.path(), m_lang.value(QStringLiteral("tr")),
                          dialogs);
    QSignalSpy changed(&dialog, &SettingsDialog::changed);
    // A combo box signals only when its index really changes, so this relies on default settings
    // not starting at index 1, the second translation.
    dialog.translationsBox()->setCurrentIndex(1);
    QCOMPARE(changed.size(), 1);
    // The first front() is the first emission, the second its first argument, which carries the
    // whole settings.
    QCOMPARE(changed.front().front().value<ChurchSettings>().deck.translations,
             TranslationChoice::Second);
    QCOMPARE(dialog.settings().deck.translations, TranslationChoice::Second);
    QCOMPARE(dialog.translationsBox()->currentText(), QStringLiteral("İkinci çeviri"));
}

void TestTranslationChoice::headerMenuChooses_data()
{
    // The column "action" holds the object name of the menu's QAction, "shown" the short text
    // expected on the button.
    QTest::addColumn<QString>("action");
    QTest::addColumn<TranslationChoice>("choice");
    QTest::addColumn<QString>("shown");
    QTest::newRow("first") << "ceviri_birinci" << TranslationChoice::First << "1";
    QTest::newRow("second") << "ceviri_ikinci" << TranslationChoice::Second << "2";
    QTest::newRow("both") << "ceviri_ikisi" << TranslationChoice::Both << "1+2";
}

void TestTranslationChoice::headerMenuChooses()
{
    QFETCH(QString, action);
    QFETCH(TranslationChoice, choice);
    QFETCH(QString, shown);
    QWidget window;
    auto* button = new QPushButton(&window);
    // The menu starts at Both, so the row "both" triggers the action that is already chosen and
    // still expects one changed signal. Locals are destroyed in reverse order: the menu goes
    // before the window that owns the button.
    TranslationMenu menu(button, m_lang.value(QStringLiteral("tr")), TranslationChoice::Both, true,
                         &window);
    QCOMPARE(button->text(), QStringLiteral("1+2"));
    QSignalSpy changed(&menu, &TranslationMenu::changed);
    button->findChild<QAction*>(action)->trigger();
    QCOMPARE(menu.choice(), choice);
    QCOMPARE(button->text(), shown);
    QCOMPARE(changed.size(), 1);
    QVERIFY(button->findChild<QAction*>(action)->isChecked());
    QCOMPARE(button->accessibleName(), QStringLiteral("Ayetlerin çevirisi"));
    // New words must reach the existing button in place, without building the menu again.
    menu.retranslate(m_lang.value(QStringLiteral("en")));
    QCOMPARE(button->accessibleName(), QStringLiteral("Translation of the verses"));
}

void TestTranslationChoice::headerMenuWithoutSecondStaysFirst()
{
    QWidget window;
    auto* button = new QPushButton(&window);
    // Both is asked for although the flag says there is no second translation; the constructor has
    // to lower it to First, and setChoice below must hold to the same rule.
    TranslationMenu menu(button, m_lang.value(QStringLiteral("tr")), TranslationChoice::Both, false,
                         &window);
    window.show();
    // isVisibleTo tells whether the button itself is hidden, whatever the state of the window
    // around it.
    QVERIFY(!button->isVisibleTo(&window));
    QCOMPARE(menu.choice(), TranslationChoice::First);
    menu.setChoice(TranslationChoice::Second);
    QCOMPARE(menu.choice(), TranslationChoice::First);
}

QTEST_MAIN(TestTranslationChoice)
#include "tst_translation_choice.moc"
