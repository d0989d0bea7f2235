// The dialog of an own text entry, driven by keys and clicks: what it
// accepts closes it with the words as typed; what it refuses keeps it open,
// says why in the interface language and puts the keyboard in the field at
// fault.
#include "app/lang_data.h"
#include "deck/deck_options.h"
#include "session/text_entry_check.h"
#include "shell/text_entry_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

// Qt Test runs a slot with the suffix _data first to fill the table for the slot of the same name,
// then runs that slot once for each row. Every run builds its own dialog on the stack, so nothing
// typed in one row can reach the next.
class TestTextEntryDialog final : public QObject {
    Q_OBJECT

private slots:
    void typedWordsAreTaken_data();
    void typedWordsAreTaken();
    void refusedWordsKeepTheDialogOpen_data();
    void refusedWordsKeepTheDialogOpen();
    void editingStartsFromTheEntry();
    void escapeCancels();
    void slideRuleFollowsTheCut_data();
    void slideRuleFollowsTheCut();
};

namespace {

// One key event per character, as a keyboard (or an input method for an
// emoji) sends it: a pair of surrogates goes as one.
void typeCharacters(QWidget* w, const QString& text)
{
    // toUcs4() gives whole code points, so U+1F64F goes out as one event that carries two UTF-16
    // units; a loop over the QChars would send two halves. Key_unknown leaves the text of the
    // event to say what was typed.
    for (const char32_t c : text.toUcs4())
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString::fromUcs4(&c, 1), {});
}

TextMap texts(const char* lang)
{
    return make_lang_data().value(QString::fromLatin1(lang));
}

} // namespace

void TestTextEntryDialog::typedWordsAreTaken_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");

    QTest::newRow("announcements") << "Duyurular"
                                   << "Pazar 10:30 çay\nÇarşamba dua";
    QTest::newRow("emoji and right-to-left")
        << "\U0001F64F Dua"
        << "\u05E9\u05DC\u05D5\u05DD\n\u0645\u0631\u062D\u0628\u0627 \U0001F600";
    // The text splits at its line feed into " satır " and an empty piece, so the Return typed
    // before the empty piece is what makes the last line feed.
    QTest::newRow("leading and trailing spaces kept") << "  Başlık "
                                                      << " satır \n";
}

void TestTextEntryDialog::typedWordsAreTaken()
{
    QFETCH(QString, title);
    QFETCH(QString, text);

    TextEntryDialog dialog({}, TextEntryDialog::Mode::Add, texts("tr"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Metin Ekle"));
    QCOMPARE(dialog.acceptButton()->text(), QStringLiteral("Ekle"));
    // No click or setFocus() comes before this, so the dialog itself has to put the keyboard in
    // the title.
    QCOMPARE(QApplication::focusWidget(), dialog.titleField());
    typeCharacters(dialog.titleField(), title);
    QTest::keyClick(dialog.titleField(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), dialog.textField());
    // Typed line by line: Enter in the text is a new line, not the button.
    const QStringList lines = text.split(QLatin1Char('\n'));
    // Return goes between the pieces only: two lines need one Return, and a text without a line
    // feed needs none.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            QTest::keyClick(dialog.textField(), Qt::Key_Return);
        typeCharacters(dialog.textField(), lines[i]);
    }
    // Checked before the click, because afterwards a dialog closed by Return could not be told
    // from one closed by the button.
    QVERIFY(dialog.isVisible());
    QTest::mouseClick(dialog.acceptButton(), Qt::LeftButton);
    // A cancelled dialog is hidden too, so the result is compared as well as the visibility.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.ownText(), (OwnText{title, text}));
}

void TestTextEntryDialog::refusedWordsKeepTheDialogOpen_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<bool>("titleAtFault");

    QTest::newRow("no title") << ""
                              << "metin"
                              << "tr"
                              << "Başlık boş olamaz." << true;
    // Spaces, a line feed and a tab count as empty when nothing else is there, although spaces
    // around real words are kept as typed.
    QTest::newRow("spaces only in the text") << "Duyuru"
                                             << "   \n\t "
                                             << "en"
                                             << "The text cannot be empty." << false;
    QTest::newRow("escape character in the text")
        << "Duyuru"
        << "kırmızı \x1B[31m"
        << "tr"
        << "Metinde slaytta gösterilemeyen U+001B denetim karakteri var." << false;
    // A hex escape takes in every hex digit that follows it. Here the end of the literal stops it
    // after 07, and in the row above the bracket does so after 1B.
    QTest::newRow("bell in the title") << "Zil\x07"
                                       << "metin"
                                       << "en"
                                       << "The title holds the control character U+0007, which "
                                          "no slide can show."
                                       << true;
    // One character over the limit. The expected message spells out 200000, so this row has to
    // change together with kMaxTextEntryCharacters.
    QTest::newRow("too long") << "Uzun" << QString(kMaxTextEntryCharacters + 1, QLatin1Char('a'))
                              << "en"
                              << "This is too long: at most 200000 characters." << false;
}

void TestTextEntryDialog::refusedWordsKeepTheDialogOpen()
{
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(QString, lang);
    QFETCH(QString, problem);
    QFETCH(bool, titleAtFault);

    TextEntryDialog dialog({}, TextEntryDialog::Mode::Add, texts(qPrintable(lang)));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Without this check a problem line that is visible from the start would pass the test further
    // down.
    QVERIFY(!dialog.problemLine()->isVisible());
    // Pasted rather than typed: a control character comes in that way.
    dialog.titleField()->setText(title);
    dialog.textField()->setPlainText(text);
    QTest::mouseClick(dialog.acceptButton(), Qt::LeftButton);

    QVERIFY(dialog.isVisible());
    QVERIFY(dialog.problemLine()->isVisible());
    QCOMPARE(dialog.problemLine()->text(), problem);
    // The two fields are of different classes, and the conditional needs one common type, hence
    // the casts.
    QWidget* fault = titleAtFault ? static_cast<QWidget*>(dialog.titleField())
                                  : static_cast<QWidget*>(dialog.textField());
    QCOMPARE(QApplication::focusWidget(), fault);
    // The words stay as they were, for the operator to mend.
    QCOMPARE(dialog.ownText(), (OwnText{title, text}));
}

void TestTextEntryDialog::editingStartsFromTheEntry()
{
    const OwnText start{QStringLiteral("Duyurular"), QStringLiteral("Pazar\nÇay")};
    TextEntryDialog dialog(start, TextEntryDialog::Mode::Edit, texts("en"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Edit Text"));
    QCOMPARE(dialog.acceptButton()->text(), QStringLiteral("Save"));
    QCOMPARE(dialog.ownText(), start);
    // End drops any selection and puts the cursor behind the last letter, so " 2" is appended and
    // cannot replace the title.
    QTest::keyClick(dialog.titleField(), Qt::Key_End);
    typeCharacters(dialog.titleField(), QStringLiteral(" 2"));
    // Return in the one-line title accepts the dialog without a click on Save, whereas in the text
    // field it starts a new line.
    QTest::keyClick(dialog.titleField(), Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.ownText(), (OwnText{QStringLiteral("Duyurular 2"), start.text}));
}

void TestTextEntryDialog::escapeCancels()
{
    TextEntryDialog dialog({}, TextEntryDialog::Mode::Add, texts("tr"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    typeCharacters(dialog.titleField(), QStringLiteral("Yarım"));
    QTest::keyClick(dialog.titleField(), Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
    // Rejected is also the result of a QDialog that was never closed, so it is the visibility
    // check above that proves Escape closed it.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void TestTextEntryDialog::slideRuleFollowsTheCut_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("keep");
    QTest::addColumn<QString>("count"); // how the rule says the lines per slide
    const char* const tr[] = {"iki", "üç", "dört", "beş", "altı"};
    const char* const en[] = {"two", "three", "four", "five", "six"};
    // Five line counts, two settings and two languages give 20 rows. The words are picked with
    // lines - 2, so 4 takes index 2, "dört"; a wider range of lines needs more words in both
    // arrays.
    for (int lines = kMinLinesPerSlide; lines <= kMaxLinesPerSlide; ++lines) {
        for (const bool keep : {false, true}) {
            const QByteArray name =
                QByteArray::number(lines) + (keep ? " lines, sections kept" : " lines");
            QTest::newRow("tr, " + name)
                << "tr" << lines << keep
                << QStringLiteral("en çok %1 satır").arg(QString::fromUtf8(tr[lines - 2]));
            QTest::newRow("en, " + name)
                << "en" << lines << keep
                << QStringLiteral("up to %1 lines").arg(QString::fromUtf8(en[lines - 2]));
        }
    }
    // Out of range, as the cut takes it.
    QTest::newRow("tr, 9 lines is six")
        << "tr" << 9 << false << QStringLiteral("en çok altı satır");
    // The value 0 is raised to the lowest count and the 9 above is lowered to the highest, so the
    // rule names the number the cut works with, not the one stored in the options.
    QTest::newRow("en, 0 lines is two") << "en" << 0 << true << QStringLiteral("up to two lines");
}

void TestTextEntryDialog::slideRuleFollowsTheCut()
{
    QFETCH(QString, lang);
    QFETCH(int, lines);
    QFETCH(bool, keep);
    QFETCH(QString, count);
    DeckOptions cut;
    cut.linesPerSlide = lines;
    cut.keepSectionsTogether = keep;
    const TextMap words = make_lang_data().value(lang);
    TextEntryDialog dialog({}, TextEntryDialog::Mode::Add, words, nullptr, cut);
    // The dialog is never shown: the rule is there once the constructor is done.
    const QString rule = dialog.ruleLine()->text();
    QCOMPARE(rule, TextEntryDialog::slideRule(cut, words));
    QCOMPARE(
        rule,
        words.value(keep ? QStringLiteral("metin_kural_bolumlu") : QStringLiteral("metin_kural"))
            .arg(count));
    // If the phrase in the language table had no place for the count, arg() would return it
    // unchanged and the comparison above would still hold. This check catches that, and the next
    // one a placeholder left unfilled.
    QVERIFY2(rule.contains(count), qPrintable(rule));
    QVERIFY(!rule.contains(u'%'));
    // The blank-line rule is named exactly when sections are kept.
    const QString blank = lang == QLatin1String("tr") ? QStringLiteral("boş bir satır")
                                                      : QStringLiteral("a blank line");
    // Compared with keep, not just looked for, so a rule that names the blank line while sections
    // are not kept fails as well.
    QCOMPARE(rule.contains(blank), keep);
}

QTEST_MAIN(TestTextEntryDialog)
#include "tst_text_entry_dialog.moc"
